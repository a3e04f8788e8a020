# A game that lies keeps its car 20 m ahead of the honest one, in its lane and at its speed, and then stops it dead.
# The honest game shows it braking as a car can, and wins.
source "$SCENARIOS/common/online.sh"
hostile_lies 6208 1000 'shadow 8 20' 'halt 6' 'await finish 60'
