# A game that lies sends no word of its start, as no hostile game here does, and drives its car at 60 m/s, far
# behind; its race began no later than its first state from off the start line, and it claims a time 10 s better
# than its car made: the honest game wins.
source "$SCENARIOS/common/online.sh"
hostile_lies 6213 3000 'drive 50.5 60' 'send finish 36.61' 'drive 3 60'
