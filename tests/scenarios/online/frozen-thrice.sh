# A game that freezes three times for 2 s mid-race, and wins on race time.
source "$SCENARIOS/common/online.sh"
race_with_a_stall freeze 2 2 2
