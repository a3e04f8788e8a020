#!/bin/bash
# Stepping through the cars, leaving at awkward moments, and the orbit camera.
source "$SCENARIOS/garage/common/garage.sh"

# Quick clicks end on the last car; leaving at once by either way ends on the race car, ready to go on.
in_garage <<SCRIPT
click @NextCar
click @NextCar
click @NextCar
until garage.loading == false within 1
expect garage.car.name == HondaCrx
expect garage.reflection.name == HondaCrxReflection
expect garage.raceCar == FordFiesta
click @NextCar
click @NextCar
expect garage.loading == true
click @Back
until menu.state == eMainMenu within 3
expect garage.car.name == FordFiesta
$OPEN_GARAGE
click @PrevCar
wait 1
expect player.SelectedVehicleName == smart_fortwo
click @NextCar
wait 1
click @NextCar
expect garage.loading == true
$RACE
expect car.name == FordFiesta
SCRIPT

# A save that names no known car.
in_garage <<SCRIPT
set player.SelectedVehicleName Hovercraft
expect garage.car.name == FordFiesta
expect garage.raceCar == FordFiesta
SCRIPT

# A drag on a panel leaves the camera alone; one on the scene turns it, and never takes it under the floor.
headings=$(in_garage <<SCRIPT
print garage.camera.heading
drag @GarageBars -100 0
wait 1
print garage.camera.heading
press 400 360
move 440 360
move 480 360
release 480 360
wait 1
print garage.camera.heading
press 400 500
move 400 300
move 400 100
release 400 100
wait 1
expect garage.camera.height > 0.3
press 400 260
move 400 400
move 400 560
release 400 560
wait 1
expect garage.camera.height > 0.3
SCRIPT
)
read -rd '' start after_panel after_scene <<<"$headings" || true
[ "$start" = "$after_panel" ]
[ "$start" != "$after_scene" ]
