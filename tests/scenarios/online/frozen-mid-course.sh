# A game stopped for 4.5 s mid-course, about 1,500 m along, while the other drives on, and so the one behind: the
# other's states that waited for it are believed, and so is its finish. Both games name one winner.
source "$SCENARIOS/common/online.sh"
race_frozen "${FROZEN_GAME:-0}" 18:4.5
