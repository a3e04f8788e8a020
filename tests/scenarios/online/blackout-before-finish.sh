# The leading game loses its link just before its line, and crosses it before it can tell. Its finish is lost with the
# link, so it has left the race, and the other game wins as against an opponent who left.
source "$SCENARIOS/common/online.sh"
blackout_near_line "car.distance > 470" 0 "CANCELLED" "YOU WIN"
