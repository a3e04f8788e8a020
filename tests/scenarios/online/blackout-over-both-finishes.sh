# Both games cross the line while the first one's link is out for 4 s, less than either side waits for a silent one.
# Afterwards neither car moves, and all that either side has to say waits to be retried. The link is heard again at
# once both ways: nobody is dropped, and the two games name the same single winner. Where the cars come to the line
# too far apart for both to cross within the blackout, as after a crash, the race still names one winner, and is run
# again, up to three times in all. The game behind may then concede before it comes 100 m short of the line.
source "$SCENARIOS/common/online.sh"
for attempt in 1 2 3; do
    games=()
    start_relay
    "$LAG" --relay-port "$port" --delay 150 --jitter 50 --loss 5 --blackout 4 >lag.log &
    lag=$!
    port=$(port_in lag.log)
    for name in first second; do
        play $name --course 500 2>$name.err <<END
$(to_search Ferrari488 Random)
print menu.state
$(at_start_line)
$(start_race)
autopilot on
until car.distance > 400 or race.state != eRacing within 60
print time.wall
until race.state != eRacing within 60
print time.wall
until race.state == eGameOver within 60
autopilot off
print result.mission
END
        # The first game speaks to the relay first, and so is the one that the blackout takes.
        timeout 30 bash -c "until grep -qs eMultiplayerSearching $name.out; do sleep 0.05; done"
    done
    # The blackout begins as the first of them is 100 m short of the line.
    timeout 120 bash -c 'until test "$(cat first.out second.out | wc -l)" -ge 3; do sleep 0.02; done'
    kill -USR2 "$lag"
    finish || { cat first.err second.err; false; }
    cat first.out second.out first.err second.err
    grep -q "blacked out game 1" lag.log
    if grep "Lost the connection" first.err second.err; then
        exit 1
    fi
    (($(tail -1 first.out) + $(tail -1 second.out) == 1500 && $(tail -1 first.out) * $(tail -1 second.out) == 0))
    kill "$lag" "$relay"
    wait "$lag" "$relay" 2>/dev/null || true
    # Both crossed within the blackout.
    from=$(for name in first second; do sed -n 2p $name.out; done | sort -n | head -1)
    crossed=0
    for at in "$(sed -n 3p first.out)" "$(sed -n 3p second.out)"; do
        if awk -v from="$from" -v at="$at" 'BEGIN { exit !(at > from && at < from + 4) }'; then
            crossed=$((crossed + 1))
        fi
    done
    if ((crossed == 2)); then
        exit 0
    fi
    echo "race $attempt: a car crossed outside the blackout"
done
false
