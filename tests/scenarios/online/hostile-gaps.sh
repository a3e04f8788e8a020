# A game that lies drives its car in plain view behind the honest one, at 72 m/s, but reports it only once a second,
# as a game that froze would leave gaps, and claims the best time that a car could make once its car is past the
# line. Its clock ran all the while its states' way at their own speed took: the honest game wins.
# Its states move the car a sixth slower than the speed that they report, so between two of them the car is shown
# running ahead and braking back, harder than a car brakes.
source "$SCENARIOS/common/online.sh"
HARDEST_STOP=60 hostile_lies 6211 3000 'every 1' 'drive 42.5 72' 'send finish 26.99' 'wait 3'
