# A game that lies reports its car honestly for 8 s, then 600 m beyond where it drives, and 20 s in claims 29 s for
# the course. The states from beyond the bound are not believed, and earn the car nothing: the honest game wins.
source "$SCENARIOS/common/online.sh"
hostile_lies 6206 2000 'drive 8 38.5' 'lead 600' 'drive 12 38.5' 'send finish 29' 'drive 60 38.5 until finish' \
    'wait 20'
