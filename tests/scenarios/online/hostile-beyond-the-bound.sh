# A game that lies reports its car honestly for 8 s, and then always beyond where any car could be, running away from
# where it drives at 170 m/s more, and 18 s in claims 29 s for the course. The states from beyond the bound are not
# believed, and earn the car nothing, not even the time in which they came: the honest game wins.
source "$SCENARIOS/common/online.sh"
hostile_lies 6206 2000 'drive 8 38.5' 'lead 100 170' 'drive 10 38.5' 'send finish 29' 'drive 60 38.5 until finish'
