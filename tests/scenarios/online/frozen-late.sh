# A game stopped for 4.5 s at 28 s, near the end, where the other may finish while it stands still. Both games name
# one winner.
source "$SCENARIOS/common/online.sh"
race_frozen "${FROZEN_GAME:-0}" 28:4.5
