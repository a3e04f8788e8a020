#!/bin/bash
# Buying cars, and the cars that cash cannot buy.
source "$SCENARIOS/garage/common/garage.sh"

# One short of the price: nothing is bought, and the old car comes back.
in_garage <<SCRIPT
set player.Cash 13999
$(choose VWScirocco)
click @BuyCar
click @Next
wait 1
expect menu.state == eGarage
expect player.Cash == 13999
expect vehicle.VWScirocco.Owned == false
key press Escape
until menu.state == eMainMenu within 3
expect garage.car.name == FordFiesta
expect garage.raceCar == FordFiesta
SCRIPT

# A double click pays once, and the car races although the garage is left by Back.
in_garage --profile bought <<SCRIPT
set player.Cash 28000
$(choose VWScirocco)
click @BuyCar
click @BuyCar
expect player.Cash == 14000
expect stats.MoneySpend == 14000
click @Back
until menu.state == eMainMenu within 3
$RACE
expect car.name == VWScirocco
SCRIPT
in_garage --profile bought <<<'expect garage.car.name == VWScirocco'

# The price exactly is enough.
in_garage <<SCRIPT
set player.Cash 14000
click @NextCar
wait 1
click @BuyCar
wait 1
expect player.Cash == 0
expect no text "FREE TRIAL"
$RACE
expect car.name == VWScirocco
SCRIPT

in_garage <<SCRIPT
set player.Cash 999999
$(choose DodgeChallangerHemi)
expect text "NOT FOR SALE"
expect no text "UNLOCK"
expect no text "FREE TRIAL"
click @GarageUnlockMenu
expect vehicle.DodgeChallangerHemi.Owned == false
$(choose MazdaMx5)
expect no text "DAY 5"
click @BuyCar
until text "DAY 5" within 1
expect vehicle.MazdaMx5.Owned == false
expect player.Cash == 999999
SCRIPT
