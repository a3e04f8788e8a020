# The first game over the line loses its link 0.25 s after its finish, within a round trip: the finish may have been
# lost on the way, taken in with its acknowledgement lost, or acknowledged. Whichever it was, the two games never both
# win.
source "$SCENARIOS/common/online.sh"
blackout_near_line "race.state == eBeforeGameOver" 0.25 any any
