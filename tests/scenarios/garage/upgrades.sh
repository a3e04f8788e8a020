#!/bin/bash
# Upgrades cost more with each step, end after the last, raise the rating and make the car faster.
source "$SCENARIOS/garage/common/garage.sh"

SPRINT="print garage.rating
$RACE
key down W
wait 4
print car.speed"

standard=$(in_garage <<<"$SPRINT")
upgraded=$(in_garage <<SCRIPT
set player.Cash 1379
$(repeat 7 'click @UpgradeEngine')
expect vehicle.FordFiesta.EngineUpgrade == 18
expect player.Cash == 119
click @UpgradeBrakes
expect vehicle.FordFiesta.BrakeUpgrade == 5
click @UpgradeHandling
expect vehicle.FordFiesta.HandlingUpgrade == 0
expect player.Cash == 59
expect stats.MoneySpend == 1320
wait 1
$SPRINT
SCRIPT
)
echo $standard $upgraded | awk '{ print; exit !($3 > $1 && $4 > $2 + 1) }'

in_garage <<SCRIPT
set player.Cash 5000
$(repeat 7 'click @UpgradeHandling')
expect player.Cash == 3740
expect text "1.08"
SCRIPT
