# Idle connections from one address cannot take a relay's seats from the players, a room of one cannot hold a friend's
# code, and a friend whose code is taken hears so at once.
source "$SCENARIOS/common/online.sh"
start_relay --max-players 64 --idle-limit 6
# Not a function: the trap ends background jobs, and a function's job would leave its program running.
liar=("$HOSTILE" --relay "127.0.0.1:$port")

"${liar[@]}" --from 127.0.0.2 - >flood.out <<END &
flood 64
wait 3
count
wait 7
count
END
flood=$!
"${liar[@]}" - <<END | grep -q refused
join 1234 1
END
"${liar[@]}" --from 127.0.0.3 - >squat.out <<END &
squat 5555
wait 30
END
"${liar[@]}" - >partner.out <<END &
$(hostile_joins 1234 2)
wait 3
expect-opponent
END
partner=$!

play anna <<END
$(meets_hostile 1234)
wait 5
END
play ben <<END
$(to_friend FordFiesta 5555)
until text "FAILED, TRY AGAIN" within 3
END
finish
# Waited for one at a time, as a wait for both tells only how the last one ended.
wait "$partner"
wait "$flood"

# With its own first connection, the flood's address held 65: 16 were let in, and all of them were let go.
grep -q "15 of 64 welcomed" flood.out
test "$(tail -1 flood.out | cut -d' ' -f2)" = 0
test "$(grep -c "refused: its address holds" relay.log)" = 49
test "$(grep -c "held a seat out of any room" relay.log)" -ge 16
