# A game that lies sends no word of its start, as no hostile game here does, drives its car at 55 m/s, far behind the
# honest one, falls silent for 6 s and then claims a better time than the honest game's, which only a start 10 s after
# the honest game's would allow. Its race began no later than its first state from 100 m off the start, and its
# states' own pace holds it to more: the honest game wins.
source "$SCENARIOS/common/online.sh"
hostile_lies 6213 3000 'drive 38 55' 'wait 6' 'send finish 37.5' 'wait 8'
