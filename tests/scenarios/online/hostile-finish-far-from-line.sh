# A game that lies claims finishes that a car could make over the course, but its own car states put it far from the
# line: 10 s into the race, about 340 m along, and again 10 s later. Neither counts: the honest game races on to its
# own line and wins.
source "$SCENARIOS/common/online.sh"
start_relay
"$HOSTILE" --relay "127.0.0.1:$port" - >hostile.out <<END &
join 2741
await-opponent 90
send version
send setup 3 FordFiesta
await state 60
wait 0.5
send ready
await start 30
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
expect text "YOU WIN"
expect result.mission == 1500
expect player.MultiplayerRaceWins == 1
END
finish
wait "$hostile"
cat hostile.out
