#!/bin/sh
# Clicks, drags and typing reach the right widget, through clipping and overlap, at three shapes of screen.
set -e
cat > pointer.drive <<'END'
scene Widgets
click "RACE"
expect text "last: race."
click "LOCKED"
expect text "last: race."

# A dialog's dimmer shields the page, and its own button of the same caption is the one that is reached.
click "GARAGE"
click @Stage1
expect text "last: race."
click "GARAGE"
expect text "last: answered."
expect no text "UPDATE NEEDED"

click @Mirrors
expect text "last: mirrors off."
drag @Slider 50 0
expect text "last: volume 0.75."
drag @Slider -900 -200
expect text "last: volume 0.00."
drag @fire -100 300
expect text "last: nitro released."
drag @Status 40 0
expect text "last: orbit."

# The open list covers the input, and a press beside it only closes it.
click "TILT"
click "RACE"
expect no text "WHEEL"
expect text "last: orbit."
click "TILT"
click "BUTTONS"
expect text "last: steering 1."

type "unheard"
click @Input
type "Çağ[-]ЖУКОВ"
key press Backspace
key press Home
key press Delete
type "D"
key press Enter
expect text "Dağ[-]Ж"
expect text "last: name Dağ"

# A drag scrolls the list and clicks nothing; what has left the window is neither seen nor hit.
expect no text "LEVEL 12"
drag @Stage2 -2400 0
wait 1
expect text "last: name"
expect no text "LEVEL 2"
click "LEVEL 12"
expect text "last: stage 12."
wheel 30
wait 1
click @Stage1
expect text "last: stage 1."
monkey 20
END
for size in 1280x720 1024x768 2560x1080; do
    "$DRIVE" --size $size pointer.drive
done

# The second card lies here, scrolled out to the left of the list's window.
"$DRIVE" - <<'END'
scene Widgets
reveal @Stage6
press 100 560
release 100 560
expect text "last: nothing."
press 200 560
release 200 560
expect text "last: stage 2."
END
