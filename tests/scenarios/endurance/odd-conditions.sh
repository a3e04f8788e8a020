# A clock that jumps by a year either way, five frames a second and a window of one pixel leave the game playable.
start=$(cat "$SCENARIOS/common/to-menu.drive")
playable=$(cat "$SCENARIOS/common/playable.drive")
for date in 2026-06-01 2025-06-01 2027-06-01; do
    "$DRIVE" --profile traveller --date "$date" - <<END
$start
$playable
clock -31536000
$playable
END
done

"$DRIVE" - <<END
framerate 5
$start
$playable
END

"$DRIVE" --draw --size 1x1 - <<END
$start
race time City midnight two-way
until race.state == eRacing
wait 1
resize 1280x720
key press Escape
until text "PAUSED" within 1
wait 0.7
click @Resume
until race.state == eCountingForStart within 1
END
