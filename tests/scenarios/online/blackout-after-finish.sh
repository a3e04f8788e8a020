# Through 150 ms each way, 50 ms of jitter and 5% loss, the first game over the line loses its link 0.3 s after its
# finish, for 8 s: longer than the relay and the game wait for a silent one. Its finish went out while the link lived,
# so it wins as against an opponent whose time never came, and the other game, which heard that finish, loses. One
# winner, paid once.
source "$SCENARIOS/common/online.sh"
start_relay
"$LAG" --relay-port "$port" --delay 150 --jitter 50 --loss 5 --blackout 8 >lag.log &
lag=$!
port=$(port_in lag.log)

play fast --course 500 <<END
$(to_search Ferrari488 Random)
print menu.state
$(at_start_line)
$(start_race)
autopilot on
until race.state == eBeforeGameOver within 60
print race.state
until race.state == eGameOver within 30
autopilot off
expect text "YOU WIN"
expect result.mission == 1500
expect player.MultiplayerRaceWins == 1
END
# The fast game speaks to the relay first, and so is the one that the blackout takes.
timeout 30 bash -c 'until grep -qs eMultiplayerSearching fast.out; do sleep 0.05; done'
play slow --course 500 <<END
$(to_search Ferrari488 Random)
$(at_start_line)
$(start_race)
until race.state == eGameOver within 90
expect text "YOU LOST"
expect result.mission == 0
expect player.MultiplayerRaceWins == 0
END
timeout 120 bash -c 'until grep -qs eBeforeGameOver fast.out; do sleep 0.02; done'
sleep 0.25
kill -USR2 "$lag"
finish
grep -q "blacked out game 1" lag.log
