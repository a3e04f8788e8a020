# The leading game's link fails 2 s short of its line, for less than either side waits for a silent one, and its car
# stands past the line before the link comes back: nothing more comes of that car, and its finish comes after the
# blackout. The other game stands still meanwhile, as a suspended machine does, so that the finish reaches it before
# the time that its own clock has seen lets the car have reached the line. The time since then carries the car there
# with no state: the other game takes the finish at once and concedes as its clock passes it, without waiting for
# anything more of the other's, and both name one winner, paid once.
source "$SCENARIOS/common/online.sh"
start_relay
"$LAG" --relay-port "$port" --delay 150 --jitter 50 --loss 5 --blackout "${BLACKOUT:-4.2}" >lag.log &
lag=$!
port=$(port_in lag.log)
for name in fast slow; do
    car=FordFiesta
    [[ $name == slow ]] || car=Ferrari488
    play $name --course 500 <<END
$(to_search $car Random)
print menu.state
$(at_start_line)
$(start_race)
autopilot on
$([[ $name == slow ]] || printf '%s\n' "until car.distance > ${FROM:-330} within 60" 'print time.wall')
until race.state != eRacing within 90
print race.time
$(to_result)
END
    # The fast game speaks to the relay first, and so is the one that the blackout takes.
    searching $name
done
timeout 120 bash -c 'until test "$(wc -l <fast.out)" -ge 2; do sleep 0.02; done'
kill -USR2 "$lag"
kill -STOP "${games[1]}"
sleep "${FROZEN:-4.6}"
kill -CONT "${games[1]}"
finish
grep -q "blacked out game 1" lag.log
echo "fast: $(sed -n 3,4p fast.out | tr '\n' ' ')slow: $(sed -n 2,3p slow.out | tr '\n' ' ')"
(($(tail -1 fast.out) + $(tail -1 slow.out) == 1500 && $(tail -1 fast.out) * $(tail -1 slow.out) == 0))
# The slower car was still short of its line: it conceded as its clock passed the other's time.
awk -v fast="$(sed -n 3p fast.out)" -v slow="$(sed -n 2p slow.out)" 'BEGIN { exit !(slow < fast + 1) }'
