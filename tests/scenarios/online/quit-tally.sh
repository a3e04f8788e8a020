# After an online race given up, the driver points that it cost count with their own minus sign, never as "+-4".
source "$SCENARIOS/common/online.sh"
watch=$(for _ in $(seq 300); do printf '%s\n' 'expect no text "+-"' 'wait 0.02'; done)
"$DRIVE" --switch SimulationEnabled=true - <<END
set stats.MoneyEarned 10000
set stats.DriverScore 300
$(to_search FordFiesta Random)
$(at_start_line)
$(start_race)
wait 2
# The quit's penalty takes 500 of the money earned, and so 5 of the points.
key press Escape
$watch
expect race.state == eGameOver
expect stats.DriverScore == 296
expect text "296"
END
