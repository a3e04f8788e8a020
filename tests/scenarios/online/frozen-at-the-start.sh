# A game stopped for 3 s from 1 s before its race would begin, as both click Ready: its countdown ends 3 s late, and
# its start with it, while the other races on. Both games name one winner, paid once.
source "$SCENARIOS/common/online.sh"
honest_racers
# Each game clicks Ready as soon as it says so, and its race begins about 3.7 s after both have.
timeout 150 bash -c 'until grep -qs eNothing first.out && grep -qs eNothing second.out; do sleep 0.02; done'
sleep 2.7
kill -STOP "${games[${FROZEN_GAME:-0}]}"
sleep 3
kill -CONT "${games[${FROZEN_GAME:-0}]}"
finish
paste first.out second.out
first=$(tail -1 first.out) second=$(tail -1 second.out)
((first + second == 1500 && first * second == 0))
