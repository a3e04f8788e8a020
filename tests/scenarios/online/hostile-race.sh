# A game that lies takes the other seat of a friend's room. Its set-up claims figures that no profile can hold, which
# the start card shows as the nearest that one can. On the start pop-up and in the race it claims impossible finishes,
# sends set-ups that would reload the race, one car state from kilometres away, and a finish that a car could make
# over the course but its own far from the line; none of it may end, reload or spoil the honest game's race, which
# it wins at its own end. Set-ups on the result screen, which nobody asked to race again, change nothing.
source "$SCENARIOS/common/online.sh"
start_relay
"$HOSTILE" --relay "127.0.0.1:$port" - >hostile.out <<END &
$(hostile_joins 3817 3 2147483647 -2147483648 -1)
wait 0.5
$(for claim in 0 -5 150 99999 1e30; do echo "send finish $claim"; done)
wait 1.5
send ready
await start 30
drive 5 25
$(for claim in 0 -5 150 99999 1e30; do echo "send finish $claim"; done)
drive 3 25
$(for seed in 5 6 7; do printf 'send setup %s FordFiesta\ndrive 4 25\n' $seed; done)
send state 999999 999999
drive 3 25
expect-opponent
send finish 30
drive 120 25 until finish
wait 1
$(for seed in 8 9 10; do printf 'send setup %s FordFiesta\nwait 4\n' $seed; done)
expect-opponent
END
hostile=$!

play honest <<END
$(to_friend Ferrari488 3817)
$(at_start_line)
wait 2.5
expect race.state == eNothing
expect text "VS"
expect text "540"
expect no text "2147483647"
expect no text "-2147483648"
expect no text "YOU"
$(start_race)
autopilot on
wait 8
expect race.state == eRacing
expect no text "YOU"
wait 10
expect race.state == eRacing
expect car.distance > 150
wait 3.5
expect opponent.z < 2000
wait 6
expect race.state == eRacing
expect no text "YOU"
until race.state == eGameOver within 90
expect text "YOU WIN"
expect no text "VS"
expect result.mission == 1500
expect player.MultiplayerRaceWins == 1
wait 13
expect race.state == eGameOver
expect text "YOU WIN"
END
finish
wait "$hostile"
cat hostile.out
