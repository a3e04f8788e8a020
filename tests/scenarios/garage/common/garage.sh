# Pieces of script that the garage's scenarios share.

# in_garage [RUNNER OPTIONS] <<SCRIPT: runs the script's `set` lines, opens the garage, and then runs the rest.
in_garage() {
    local script
    script=$(cat)
    "$DRIVE" "$@" - <<SCRIPT
$(grep '^set ' <<<"$script")
$(cat "$SCENARIOS/common/to-menu.drive")
$OPEN_GARAGE
$(grep -v '^set ' <<<"$script")
SCRIPT
}

OPEN_GARAGE='wait 0.6
click @GarageButton
until menu.state == eGarage within 3
wait 0.5'

# choose KEY: picks a car from the car bar.
choose() {
    printf '%s\n' "reveal @CarBar/$1" "click @CarBar/$1" "until garage.reflection.name == $1Reflection within 1" 'wait 1'
}

# From the garage by Next into a free ride.
RACE='click @Next
until menu.state == eModeSelecttion within 3
click @FreeRide
until menu.state == eTrackSelection within 3
click @Highway
until menu.state == eScenerioOptionsSelection within 3
click @Next
until race.state == eRacing'

# repeat COUNT LINE
repeat() { for _ in $(seq "$1"); do echo "$2"; done; }
