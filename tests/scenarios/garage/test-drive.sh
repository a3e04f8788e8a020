#!/bin/bash
# Videos unlock a test drive: for one race, and only when they are watched to their end.
source "$SCENARIOS/garage/common/garage.sh"

WATCH='until text "WATCH AD" within 120
click @TestDrive
until frames.held == true within 2
until frames.held == false within 8
wait 1'

in_garage <<SCRIPT
$(choose BMW_M4)
until text "WATCH AD" within 120
expect text "x2"
click @TestDrive
until frames.held == true within 2
wait 1
click @AdClose
wait 1
expect text "x2"
$WATCH
expect text "x1"
expect garage.raceCar == FordFiesta
$WATCH
expect no text "FREE TRIAL"
expect garage.raceCar == BMW_M4
$RACE
expect car.name == BMW_M4
expect vehicle.BMW_M4.Owned == false
expect vehicle.BMW_M4.TestMode == false
expect player.SelectedVehicleName == FordFiesta
expect player.Cash == 1000
SCRIPT
