# The first game over the line loses its link as soon as the relay has acknowledged its finish, before the other's
# concession can come. The relay took that finish in, so the game wins as against an opponent whose time never came,
# and the other game, which heard it, loses.
source "$SCENARIOS/common/online.sh"
blackout_near_line "online.finishAcknowledged == true" 0 "YOU WIN" "YOU LOST"
