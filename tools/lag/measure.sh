#!/usr/bin/env bash
# Measures online races through vortaxa-lag: measure.sh BUILD RACES [--cut SECONDS] [--blackout AT SECONDS] [LAG OPTION...]
# Two games race RACES times in a row on a 1000 m course with the autopilot, in real time. Each prints, four times a
# second of its race, the wall clock, its own distance and the opponent's distance as it shows it. Printed at the end:
# the races that started, those whose two results named one winner, the median time by which the opponent on screen
# was behind the place that its own game had at that moment, and, with --cut, how long after the cut each game ended
# its race (seen by the first sample after it). --cut SECONDS cuts the first game off for good that long into the
# first race. --blackout AT SECONDS cuts the first game off both ways for SECONDS, AT seconds into the first race, as
# a link that fails for a while. With the lag option --silences it also prints the longest silence of each game each
# way.
set -euo pipefail
build=$(realpath "$1")
races=$2
shift 2
cut= blackout= blackoutAt=
while [[ ${1:-} == --cut || ${1:-} == --blackout ]]; do
    if [[ $1 == --cut ]]; then
        cut=$2
        shift 2
    else
        blackoutAt=$2 blackout=$3
        shift 3
    fi
done
SCENARIOS=$(realpath "$(dirname "$0")/../../tests/scenarios")
RELAY=$build/vortaxa-relay DRIVE=$build/vortaxa-drive
folder=$(mktemp -d)
cd "$folder"
source "$SCENARIOS/common/online.sh"
start_relay
"$build/vortaxa-lag" --relay-port "$port" ${blackout:+--blackout "$blackout"} "$@" >lag.log &
lag=$!
port=$(port_in lag.log)

sample() {
    for _ in {1..200}; do printf '%s\n' 'wait 0.25' 'print race.state' 'print time.wall' 'print car.distance' \
        'print opponent.distance'; done
}
script() {
    to_search Ferrari488 Random
    for ((race = 1; race <= races; ++race)); do
        at_start_line
        printf '%s\n' 'click @Ready' 'until race.state == eRacing within 40' 'print scene' 'print time.wall' 'autopilot on'
        sample
        printf '%s\n' 'until race.state == eGameOver within 60' 'print scene' 'print time.wall' 'print result.mission'
        ((race == races)) || printf '%s\n' 'autopilot off' 'wait 0.5' 'click @Rematch'
    done
}
for name in first second; do
    script >$name.drive
    "$DRIVE" --realtime --course 1000 --setting "relay.address=127.0.0.1:$port" --seed ${#games[@]} $name.drive \
        >$name.out 2>$name.err &
    games+=($!)
done
if [[ -n $cut || -n $blackout ]]; then
    timeout 120 bash -c 'until grep -qs eRacing first.out; do sleep 0.05; done'
    # Whichever comes first; a blackout after a cut finds the game gone.
    if [[ -n $blackout ]]; then
        (sleep "$blackoutAt" && kill -USR2 $lag) &
        blackoutTimer=$!
    fi
    if [[ -n $cut ]]; then
        sleep "$cut"
        kill -USR1 $lag
        date +%s.%N >cut.at
    fi
    [[ -z $blackout ]] || wait $blackoutTimer
fi
for game in "${games[@]}"; do wait "$game" || true; done
python3 - "$races" "$cut" <<'PY'
import statistics, sys
races = int(sys.argv[1])
def read(name):
    # A race opens with its scene and the wall clock, and closes with them and its result; samples of four between.
    lines = open(name + '.out').read().split()
    samples, starts, results, ends, i = [], 0, [], [], 0
    while i < len(lines):
        if lines[i] == 'eRacing':
            if lines[i + 3] != 'none':
                samples.append((float(lines[i + 1]), float(lines[i + 2]), float(lines[i + 3])))
            i += 4
        elif lines[i].startswith('e'):
            if len(ends) < starts:
                ends.append(float(lines[i + 1]))  # the race is over: the first sample after it
            i += 4
        elif starts == len(results):
            starts, i = starts + 1, i + 2
        else:
            results.append((float(lines[i + 1]), lines[i + 2]) if i + 2 < len(lines) else (0, '?'))
            i += 3
    return samples, results, starts, ends
a, b = read('first'), read('second')
print(f'started: {min(a[2], b[2])}/{races}')
pairs = list(zip(a[1], b[1]))
agreed = sum(1 for x, y in pairs if sorted([x[1], y[1]]) == ['0', '1500'])
print(f'ended: {len(pairs)}, one winner: {agreed}, results: {[(x[1], y[1]) for x, y in pairs]}')
def behind(seen, truth):
    out = []
    for t, _, shown in seen[0]:
        if shown < 30:
            continue
        own = [(tt, d) for tt, d, _ in truth[0] if abs(tt - t) < 20]
        for (t0, d0), (t1, d1) in zip(own, own[1:]):
            if d0 <= shown <= d1 and d1 > d0 and t1 - t0 < 1:
                out.append(1000 * (t - (t0 + (shown - d0) / (d1 - d0) * (t1 - t0))))
                break
    return out
lags = behind(a, b) + behind(b, a)
if lags:
    print(f'opponent behind: median {statistics.median(lags):.0f} ms, quartiles {statistics.quantiles(lags, n=4)[0]:.0f}-{statistics.quantiles(lags, n=4)[2]:.0f} ms, {len(lags)} samples')
if sys.argv[2]:
    cut = float(open('cut.at').read())
    cutFirst = 'Lost the connection' in open('first.err').read()
    for name, data in (('first game' + (' (cut)' if cutFirst else ''), a), ('second game' + ('' if cutFirst else ' (cut)'), b)):
        if data[3]:
            print(f'{name} ended its race {data[3][0] - cut:.1f} s after the cut, within a quarter of a second')
PY
# Neither grep finds anything in a clean run, which is no failure.
{ grep -h "lost\|Lost\|reach" first.err second.err relay.log || true; } | sort | uniq -c | head
{ grep -h "cut game\|blacked out" lag.log || true; }
# With --silences, the longest silence of each game each way.
{ grep -h silent lag.log || true; } | sort -t, -k1,2 | awk -F': silent for ' '{ longest[$1] = $2 } END { for (k in longest) print k ": " longest[k] }'
