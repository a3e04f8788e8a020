#!/bin/bash
# Height, camber, paint and plate show on the car and its reflection, survive a restart, and go into the race.
source "$SCENARIOS/garage/common/garage.sh"

tab() { printf '%s\n' "click @$1Tab" 'wait 0.6'; }
both() { printf '%s\n' "expect garage.car.$*" "expect garage.reflection.$*"; }

RED=e11f1f # At the middle of the spectrum's left edge.
TUNED="expect garage.car.height == -35
expect garage.reflection.height == 35
$(both frontCamber == 0)
$(both rearCamber == 4)
$(both plate == FAST)
$(both paint == $RED)
expect vehicle.smart_fortwo.GearRatios == 10"

# On a car that was not the first one loaded.
in_garage --profile tuned <<SCRIPT
$(choose smart_fortwo)
$(tab Tuning)
$(repeat 8 'click @RideHeight/Less')
$(repeat 2 'click @FrontCamber/Less')
$(repeat 3 'click @RearCamber/More')
$(repeat 6 'click @GearRatio/More')
expect text "-35 MM"
$(tab Paint)
drag @Paint/Picker -200 0
wait 0.2
click @Paint/Accept
expect player.Cash == 950
$(tab Plate)
click @PlateInput
key press End
$(repeat 8 'key press Backspace')
type "FAST"
key press Enter
$TUNED
SCRIPT

# Paint that is only tried on goes with the cross, and with either way out.
TRY="drag @Paint/Picker 60 0
wait 0.2
$(both paint != $RED)"
in_garage --profile tuned <<SCRIPT
set player.Cash 0
$TUNED
$(tab Paint)
$TRY
click @Paint/Accept
click @Paint/Reject
$TUNED
$TRY
click @Back
until menu.state == eMainMenu within 3
$TUNED
$OPEN_GARAGE
$TRY
$RACE
expect car.paint == $RED
expect car.plate == FAST
expect car.rearCamber > 3
SCRIPT

in_garage <<SCRIPT
$(tab Rims)
drag @Rims/Picker -200 0
wait 0.2
click @Rims/Accept
expect player.Cash == 940
click @NextCar
wait 1
click @PrevCar
wait 1
$(both rims == $RED)
SCRIPT
