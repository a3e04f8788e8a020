# A game that turns too slow for its machine 6 s into the race, at two frames a second: each frame counts only the
# engine's longest step, so its race clock falls behind the real one by a third from then on, and it wins on race time.
source "$SCENARIOS/common/online.sh"
race_with_a_stall slow 0.5
