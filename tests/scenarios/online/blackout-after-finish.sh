# The first game over the line loses its link 0.3 s after its finish. That finish went out while the link lived, so
# the game wins as against an opponent whose time never came, and the other game, which heard it, loses.
source "$SCENARIOS/common/online.sh"
blackout_near_line "race.state == eBeforeGameOver" 0.25 "YOU WIN" "YOU LOST"
