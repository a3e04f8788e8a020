# The start line, the result and the race-again lobby show the opponent's car in the opponent's paint, as the race
# draws it, and not in the paint that the player has for a car of that kind. Both drive the first car: Anna's is
# painted blue, and Ben's keeps its factory lime, whose hue the runner names yellow.
source "$SCENARIOS/common/online.sh"
start_relay
race_to_rematch() {
    cat <<END
$(to_search FordFiesta Random)
$(at_start_line)
print hue.OpponentVehicleSprite
$(start_race)
autopilot on
until race.state == eGameOver within 90
autopilot off
wait 2
print hue.OpponentResultCar
click @Rematch
$(at_start_line)
print hue.OpponentVehicleSprite
wait 1
END
}
play anna --course 400 <<END
set vehicle.FordFiesta.BodyColorThumbPos.X 90
set vehicle.FordFiesta.BodyColorThumbPos.Y -20
$(race_to_rematch)
END
play ben --course 400 <<END
$(race_to_rematch)
END
finish
paste anna.out ben.out
test "$(cat ben.out)" = "$(printf 'blue\nblue\nblue')"
test "$(cat anna.out)" = "$(printf 'yellow\nyellow\nyellow')"
