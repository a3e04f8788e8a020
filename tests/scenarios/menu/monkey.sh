# A sample of scripts/monkey, in both layouts.
"$SCENARIOS/../../scripts/monkey" 1 2 3
"$SCENARIOS/../../scripts/monkey" 3 3 2 --size 720x1280 --switch ActiveOrientationMode=Portrait
