#!/bin/bash
# Each of the six layouts drives the car by touch alone, and shows a throttle only when the throttle is not automatic.
for mode in 0 1 2 3 4 5; do
    automatic=$([ $((mode % 2)) = 1 ] && echo true || echo false)
    case $((mode / 2)) in
    0) steer='tilt 0.5 -0.8 0' ;;
    1) steer='press 212 640 1' ;;
    2) steer='wait 0.1
press 130 490 1
move 160 490 1
wait 0.02
move 190 500 1
wait 0.02
move 215 520 1
wait 0.02
move 230 550 1' ;;
    esac
    "$DRIVE" --setting device=phone - >widgets.txt <<SCRIPT
set player.TutorialShown true
set player.LogInDialogShown true
set player.Gold 0
set player.AutomaticThrottle $automatic
set player.ControllerMode $mode
until menu.state == eMainMenu
race free Highway morning one-way VWGolfR
until race.state == eRacing
wait 0.5
widgets
$($automatic || echo 'press 1204 620 0')
until car.speed > 70 within 10
expect car.x < 1.8
$steer
until car.x > 2.5 within 3
SCRIPT
    [ "$(grep -c Throttle widgets.txt)" = $((1 - mode % 2)) ]
done
