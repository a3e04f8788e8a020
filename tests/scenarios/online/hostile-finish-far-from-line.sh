# A game that lies claims finishes that a car could make over the course, but its own car states put it far from the
# line: 10 s into the race, about 340 m along, and again 10 s later. Neither counts: the honest game races on to its
# own line and wins.
source "$SCENARIOS/common/online.sh"
start_relay
"$HOSTILE" --relay "127.0.0.1:$port" - >hostile.out <<END &
$(hostile_starts 2741 3)
drive 10 34
send finish 22.5
drive 10 34
send finish 30
drive 120 34 until finish
END
hostile=$!

play honest <<END
$(to_friend Ferrari488 2741)
$(at_start_line)
$(start_race)
autopilot on
wait 27
expect race.state == eRacing
expect no text "YOU"
until race.state == eGameOver within 120
$(won)
END
finish
wait "$hostile"
cat hostile.out
