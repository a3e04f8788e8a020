# The same silence, on the room that the liar made, and then a claim equal to the honest time, as ties go to the room's
# creator: the honest game wins.
source "$SCENARIOS/common/online.sh"
hostile_lies 6205 2000 'drive 13 38.5' 'await finish 120' 'send finish-before 0' 'wait 1'
