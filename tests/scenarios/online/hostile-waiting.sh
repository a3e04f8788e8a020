# A room that waits to race is let go after the relay's waiting limit, and one address waits in only so many rooms,
# so squatters hold a friend's code only for a while; a room that races is never cut.
source "$SCENARIOS/common/online.sh"
start_relay --waiting-limit 20
# Not a function: the trap ends background jobs, and a function's job would leave its program running.
liar=("$HOSTILE" --relay "127.0.0.1:$port")

# Each squat takes both seats of a code and says nothing; the address's fifth room is refused.
"${liar[@]}" --from 127.0.0.3 - >squat.out <<END &
$(for code in 5551 5552 5553 5554 5555; do echo "squat $code"; done)
wait 30
END
squat=$!
"${liar[@]}" - >partner.out <<END &
$(hostile_starts 1234 2)
drive 16 25
expect-opponent
drive 10 25
END
partner=$!

play anna <<END
$(meets_hostile 1234)
$(start_race)
autopilot on
wait 19
expect race.state == eRacing
expect no text "YOU"
END

timeout 20 bash -c 'until test "$(wc -l <squat.out)" -ge 5; do sleep 0.1; done'
test "$(grep -c squatting squat.out)" = 4
grep -q refused squat.out
"${liar[@]}" --from 127.0.0.4 - <<END | grep -q refused
join 5551
END
timeout 40 bash -c 'until test "$(grep -c "held a room that never raced" relay.log)" -ge 8; do sleep 0.2; done'
"${liar[@]}" --from 127.0.0.4 - <<END | grep -q joined
join 5551
END
finish
wait "$partner"
wait "$squat"

test "$(grep -c "held a room that never raced" relay.log)" = 8
grep -q "may make no room: its address waits in 4 already" relay.log
