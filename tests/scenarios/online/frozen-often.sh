# A game whose process is stopped for 1 s eleven times, every 3 s, while the other drives on: each time the other's
# states wait for it and come together, its clock having missed the second. Both games name one winner.
source "$SCENARIOS/common/online.sh"
race_frozen "${FROZEN_GAME:-1}" $(for at in 3 6 9 12 15 18 21 24 27 30 33; do echo "$at:1"; done)
