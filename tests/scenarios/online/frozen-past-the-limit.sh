# A game stopped for 5.5 s at 15 s, longer than the relay's limit of silence: its link may be lost, and then it is not
# paid; if it lives, the other's states and finish are believed. Both games name one winner.
source "$SCENARIOS/common/online.sh"
race_frozen "${FROZEN_GAME:-1}" 15:5.5
