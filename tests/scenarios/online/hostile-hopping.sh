# A game that lies reports its car hopping 80 m forward and back ten times a second. The honest game shows it as a car
# could move, and wins.
source "$SCENARIOS/common/online.sh"
hostile_lies 6207 1000 'hop 12 30 80' 'await finish 60'
