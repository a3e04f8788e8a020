# For scenarios with two real games and the real relay, on loopback and in real time.
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

# Waits for the "listening" line in a log, and prints its port.
port_in() {
    timeout 20 bash -c "until grep -qs 127.0.0.1: $1; do sleep 0.05; done"
    grep -om1 '127.0.0.1:[0-9]*' "$1" | head -1 | cut -d: -f2
}

# start_relay [OPTION...]: the relay, with those options, on a free port of loopback.
start_relay() {
    "$RELAY" --listen 127.0.0.1:0 "$@" >relay.log &
    relay=$!
    port=$(port_in relay.log)
}

# play NAME [OPTION...] runs the script on standard input in the background; its output goes to NAME.out.
games=()
play() {
    cat >"$1.drive"
    "$DRIVE" --realtime --setting "relay.address=127.0.0.1:$port" --seed $((${#games[@]} + 1)) "${@:2}" "$1.drive" >"$1.out" &
    games+=($!)
}

finish() {
    for game in "${games[@]}"; do
        wait "$game"
    done
}

# A player who owns that car goes as far as the search of that kind: to_search CAR Random|Friend|Invite
to_search() {
    cat <<END
set vehicle.$1.Owned true
set player.SelectedVehicleName $1
$(cat "$SCENARIOS/common/to-menu.drive")
click @Next
until menu.state == eModeSelecttion
click @Online
until menu.state == eTrackSelection
click @Highway
until menu.state == eScenerioOptionsSelection
click @$2
click @Next
until menu.state == eMultiplayerSearching
wait 0.4
END
}

# The same, and then types a friend's code on the keypad: to_friend CAR CODE
to_friend() {
    to_search "$1" Friend
    for digit in $(echo "$2" | grep -o .); do
        echo "click @Key$digit"
    done
    echo "click @CodeDone"
}

# The hostile tool's lines for the other seat of a friend's room, as far as the honest game's first car state. Its
# set-up may claim other figures than its car's: hostile_joins CODE SEED [PERFORMANCE WINS POINTS]
hostile_joins() {
    printf '%s\n' "join $1" 'await-opponent 90' 'send version' "send setup $2 FordFiesta${3:+ ${*:3}}" 'await state 60'
}

# The same, and on to the start of the race: hostile_starts CODE SEED
hostile_starts() {
    hostile_joins "$1" "$2"
    printf '%s\n' 'wait 0.5' 'send ready' 'await start 30'
}

# An honest player types the friend's code of a hostile game, and meets it at the start line: meets_hostile CODE
meets_hostile() {
    to_friend FordFiesta "$1"
    at_start_line
    echo 'expect text "HOSTILE"'
}

# What the honest game shows once it has won its race.
won() {
    printf '%s\n' 'expect text "YOU WIN"' 'expect result.mission == 1500' 'expect player.MultiplayerRaceWins == 1'
}

# The last lines of a game's script: on to its result, whose money it prints.
to_result() {
    printf '%s\n' 'until race.state == eGameOver within 60' 'autopilot off' 'print result.mission'
}

# Waits until that game searches, so that the next one speaks to the relay after it: searching NAME
searching() {
    timeout 30 bash -c "until grep -qs eMultiplayerSearching $1.out; do sleep 0.05; done"
}

# Two random searches that start more than a class's 8 s apart miss each other class by class, and meet only once the
# later one reaches the open room, 20 s after it started: the start line may be that far off the earlier search.
at_start_line() {
    printf '%s\n' 'until race.state == eNothing within 60' 'until text "VS"' 'wait 0.5'
}

start_race() {
    printf '%s\n' 'click @Ready' 'until race.state == eRacing within 20'
}

# races N: N races in a row, each driven to its end by the autopilot, with a rematch between them. After each race
# it prints the money of its result: 1500 for a win, 0 for a loss.
races() {
    for ((race = 1; race <= $1; ++race)); do
        at_start_line
        start_race
        printf '%s\n' 'autopilot on' 'until race.state == eGameOver within 90' 'autopilot off' 'print result.mission'
        if ((race < $1)); then
            printf '%s\n' 'wait 0.5' 'click @Rematch'
        fi
    done
}

# Both games' lists of results, race by race: exactly one of the two was paid the win each time.
one_winner_each() {
    test "$(wc -l <"$1.out")" = "$3"
    paste "$1.out" "$2.out" | awk '{ print } ($1 + $2 != 1500 || $1 * $2 != 0) { bad = 1 } END { exit bad }'
}

# races_through_lag N LAG_OPTION...: two games race N times in a row on a short course through vortaxa-lag with those
# faults, and every race must start, end, and pay exactly one of them the win.
races_through_lag() {
    local count=$1
    shift
    start_relay
    "$LAG" --relay-port "$port" "$@" >lag.log &
    port=$(port_in lag.log)
    for name in first second; do
        play $name --course 500 <<END
$(to_search Ferrari488 Random)
$(races "$count")
END
    done
    finish
    one_winner_each first second "$count"
}

# blackout_near_line CONDITION PAUSE FAST SLOW: two games race 500 m through 150 ms each way, 50 ms of jitter and 5%
# loss, and only the first drives. Once its CONDITION holds, and PAUSE seconds after, its link fails for 8 s: longer
# than the relay and the game wait for a silent one. FAST and SLOW are what each result then says, "YOU WIN" or
# "YOU LOST"; the winner alone is paid. With "any" for both, the results may say anything but two wins: no more than
# one game is paid.
blackout_near_line() {
    start_relay
    "$LAG" --relay-port "$port" --delay 150 --jitter 50 --loss 5 --blackout 8 >lag.log &
    local lag=$!
    port=$(port_in lag.log)
    for name in fast slow; do
        local result=$3
        [[ $name == fast ]] || result=$4
        local paid=0 wins=0
        [[ $result != "YOU WIN" ]] || paid=1500 wins=1
        play $name --course 500 <<END
$(to_search Ferrari488 Random)
print menu.state
$(at_start_line)
$(start_race)
$([[ $name == slow ]] || printf '%s\n' 'autopilot on' "until $1 within 60" 'print time.wall')
until race.state == eGameOver within 60
autopilot off
$(if [[ $result == any ]]; then
            echo 'print result.mission'
        else
            printf '%s\n' "expect text \"$result\"" "expect result.mission == $paid" "expect player.MultiplayerRaceWins == $wins"
        fi)
END
        # The fast game speaks to the relay first, and so is the one that the blackout takes.
        timeout 30 bash -c "until grep -qs eMultiplayerSearching $name.out; do sleep 0.05; done"
    done
    timeout 120 bash -c 'until test "$(wc -l <fast.out)" -ge 2; do sleep 0.02; done'
    sleep "$2"
    kill -USR2 "$lag"
    finish
    grep -q "blacked out game 1" lag.log
    if [[ $3 == any ]]; then
        (($(tail -1 fast.out) + $(tail -1 slow.out) <= 1500)) || {
            echo "both games paid: $(tail -1 fast.out) and $(tail -1 slow.out)" >&2
            return 1
        }
    fi
}

# race_with_a_stall STALL [SECONDS...]: two honest games race once on a short course, the first in the faster car.
# Mid-race the first stalls, and its race clock with it: `freeze S...` stops its process for each of those spells in
# turn, 2 s apart, and `slow S` runs it from 6 s in to its end on frames of that many seconds, more than the engine
# counts of a frame. It still wins on race time, and both games must say so: one win, paid once. The other game must
# never have shown its car step back.
race_with_a_stall() {
    start_relay
    play fast --course 1000 <<END
$(to_search Ferrari488 Random)
$(at_start_line)
$(start_race)
autopilot on
print race.state
$([[ $1 == slow ]] && printf 'wait 6\nframe-time %s\n' "$2")
until race.state == eGameOver within 120
autopilot off
print race.time
print race.crashes
print result.mission
END
    play other --course 1000 <<END
$(to_search FordFiesta Random)
$(at_start_line)
$(start_race)
autopilot on
until race.state == eGameOver within 120
autopilot off
print result.mission
print opponent.longest-back
print race.time
END
    timeout 120 bash -c 'until grep -qs eRacing fast.out; do sleep 0.1; done'
    if [[ $1 == freeze ]]; then
        for spell in "${@:2}"; do
            sleep 2
            kill -STOP "${games[0]}"
            sleep "$spell"
            kill -CONT "${games[0]}"
        done
    fi
    finish
    cat fast.out other.out
    test "$(tail -1 fast.out)" = 1500
    test "$(sed -n 1p other.out)" = 0
    awk 'NR == 2 && $1 >= 1 { exit 1 }' other.out
}

# What the honest game must have shown of a hostile car, whatever its states said: never faster than a car, never
# back, never across the road or to a stop faster than a car can go.
shown_as_a_car() {
    local figure
    for figure in fastest longest-back fastest-sideways hardest-stop; do
        echo "print opponent.$figure"
    done
    printf '%s\n' 'expect opponent.fastest < 150' 'expect opponent.longest-back < 1' \
        'expect opponent.fastest-sideways < 15' "expect opponent.hardest-stop < ${1:-40}"
}

# hostile_lies CODE COURSE LIE...: a hostile game makes a friend's room and starts the race, and then says the lines
# given; the honest game joins it, races the course, and must win it and show the other car as a car, braking no
# harder than $HARDEST_STOP m/s a second where that is set.
hostile_lies() {
    local code=$1 course=$2
    shift 2
    start_relay
    "$HOSTILE" --relay "127.0.0.1:$port" - >hostile.out <<END &
$(hostile_starts "$code" 3)
$(printf '%s\n' "$@")
END
    local hostile=$!
    play honest --course "$course" <<END
$(to_friend Ferrari488 "$code")
$(at_start_line)
$(start_race)
autopilot on
until race.state == eGameOver within 120
autopilot off
print race.time
$(won)
$(shown_as_a_car "${HARDEST_STOP:-}")
END
    finish
    wait "$hostile" || true
    cat hostile.out honest.out
}

# honest_racers: two honest games search a random race in the same car and race it on the autopilot. Each prints its
# race's state at the start line and once it races, then its race time and the money of its result.
honest_racers() {
    start_relay
    for name in first second; do
        play $name <<END
$(to_search Ferrari488 Random)
$(at_start_line)
print race.state
$(start_race)
autopilot on
print race.state
until race.state == eGameOver within 150
autopilot off
print race.time
print result.mission
END
    done
}

# race_frozen GAME AT:SECONDS...: two honest games race the whole course in the same car, and one of them, 0 for the
# first to search or 1 for the other, has its process stopped for each spell, that many seconds after its race began:
# its clock misses the spell, as a machine's does while it is suspended. Whatever either then believes of the other,
# both must name one winner, paid once. A game whose link was lost meanwhile is not paid.
race_frozen() {
    local frozen=$1
    shift
    honest_racers
    timeout 150 bash -c 'until grep -qs eRacing first.out && grep -qs eRacing second.out; do sleep 0.02; done'
    local began=$EPOCHREALTIME spell
    for spell in "$@"; do
        sleep "$(awk -v at="${spell%:*}" -v began="$began" -v now="$EPOCHREALTIME" \
            'BEGIN { wait = began + at - now; print (wait > 0 ? wait : 0) }')"
        kill -STOP "${games[$frozen]}"
        sleep "${spell#*:}"
        kill -CONT "${games[$frozen]}"
    done
    finish
    echo "frozen: game $frozen; first: $(sed -n 3,4p first.out | tr '\n' ' ')second: $(sed -n 3,4p second.out | tr '\n' ' ')"
    local first second
    first=$(tail -1 first.out) second=$(tail -1 second.out)
    ((first + second == 1500 && first * second == 0))
}
