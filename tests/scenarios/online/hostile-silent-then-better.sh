# A game that lies reports its car at a steady 38.5 m/s for 21 s, about 800 m along, and then says nothing until it
# hears the honest game's finish over the whole course, when it claims a time one second better. Its car is held
# where it was last believed, as no honest game is silent that long, and the claim never comes to the line. It then
# leaves: the honest game wins.
source "$SCENARIOS/common/online.sh"
hostile_lies 6204 3000 'drive 21 38.5' 'await finish 120' 'send finish-before 1' 'wait 1'
