# The "SHIFT UP" hint is never drawn over the banner of a checkpoint's gate, as the car comes up to it and under it.
watch=$(for _ in $(seq 240); do printf '%s\n' 'expect over-banner.ShiftUpHint == false' 'wait 0.05'; done)
"$DRIVE" - <<END
$(cat "$SCENARIOS/hud/common/gear-assist-race.drive")
# Held in second gear, the car asks all the way for a higher one.
until car.speed > 60 within 20
key down T
wait 0.2
key up T
until car.distance > 1000 within 60
expect text "SHIFT UP"
$watch
expect car.distance > 1250
expect text "SHIFT UP"
END
