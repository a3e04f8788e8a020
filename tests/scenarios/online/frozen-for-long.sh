# A game stopped for 4.5 s seven times, every 5.5 s from the start: its clock misses half a minute while the other
# drives to its line, waits for it and leaves. The other's finish came, and the states that carried its car to the line
# with it, so the frozen game loses to it, although its own clock shows less time than that car could have taken.
# Both games name one winner.
source "$SCENARIOS/common/online.sh"
race_frozen "${FROZEN_GAME:-0}" $(for at in 1 6.5 12 17.5 23 28.5 34; do echo "$at:4.5"; done)
