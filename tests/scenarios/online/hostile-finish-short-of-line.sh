# A game that lies drives its car states on at a steady 38.5 m/s until it hears the honest game's finish, about
# 1,500 m along, and then claims a time one second better. Its states never came near the line, so the claim does not
# count: the honest game, at its own end, wins as against an opponent whose time never came.
source "$SCENARIOS/common/online.sh"
start_relay
"$HOSTILE" --relay "127.0.0.1:$port" - >hostile.out <<END &
$(hostile_starts 5170 3)
drive 150 38.5 until finish
send finish-before 1
wait 3
expect-opponent
END
hostile=$!

play honest <<END
$(to_friend Ferrari488 5170)
$(at_start_line)
$(start_race)
autopilot on
until race.state == eBeforeGameOver within 120
wait 2
expect no text "YOU LOST"
until race.state == eGameOver within 30
$(won)
END
finish
wait "$hostile"
cat hostile.out
