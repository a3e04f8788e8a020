# A game that lies shadows the honest car from a lane of its own, 36 m behind it and at its speed, sends no word of
# its start, and 2.3 s before the line sprints at the bound; once the honest game's time has come, it claims one
# 4.84 s better. Its states cross the line only a little ahead of the honest car, and its clock ran all the while
# that they took to come: the honest game wins.
source "$SCENARIOS/common/online.sh"
hostile_lies 6219 3000 'shadow 80 -36 apart until 2840' 'drive 3.3 140' 'send finish-before 4.84' 'drive 8 140'
