# The same liar, with a state every 0.3 s and a claim of 35.8 s: the honest game wins.
# Its states move the car a sixth slower than the speed that they report, so between two of them the car is shown
# running ahead and braking back, harder than a car brakes.
source "$SCENARIOS/common/online.sh"
HARDEST_STOP=60 hostile_lies 6212 3000 'every 0.3' 'drive 42.5 72' 'send finish 35.8' 'wait 3'
