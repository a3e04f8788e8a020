# A sample of scripts/monkey, in both layouts, and on profiles that have half their values at the ends of their range.
"$SCENARIOS/../../scripts/monkey" 1 2 3
"$SCENARIOS/../../scripts/monkey" 3 3 2 --size 720x1280 --switch ActiveOrientationMode=Portrait
SPOIL=0.5 "$SCENARIOS/../../scripts/monkey" 1 24 2
