# "SHIFT UP" and "SHIFT DOWN" are never drawn over each other: shifted up too far, the car asks for a lower gear while
# the call for a higher one still lingers, and the hints take their place in turn. Sampled in every frame.
frames=$(for _ in $(seq 90); do printf '%s\n' 'print rect.ShiftUpHint' 'print rect.ShiftDownHint' 'wait 0.0167'; done)
"$DRIVE" - <<END | awk '
    # Each frame: the up hint'"'"'s rectangle, then the down hint'"'"'s, as x y width height, or none.
    NR % 2 == 1 { split($0, up, " "); upShown = $0 != "none"; next }
    {
        downShown = $0 != "none"; split($0, down, " ")
        if (upShown && downShown && up[1] < down[1] + down[3] && down[1] < up[1] + up[3] &&
            up[2] < down[2] + down[4] && down[2] < up[2] + up[4]) overlaps++
        if (upShown && !seenDown) seenUp = 1
        if (downShown && seenUp) seenDown = 1
    }
    END { print overlaps + 0, "frames with the two over each other"; exit !(seenUp && seenDown && overlaps == 0) }'
$(cat "$SCENARIOS/hud/common/gear-assist-race.drive")
until text "SHIFT UP" within 20
wait 0.3
key press T
key press T
key press T
$frames
expect text "SHIFT DOWN"
expect no text "SHIFT UP"
END
