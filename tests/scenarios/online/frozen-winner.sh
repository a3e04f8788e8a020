# A game whose process is stopped for 4.8 s mid-race, a little less than the relay's limit of silence, and wins on race
# time: its clock stood still meanwhile, so that its time is lower than the real time that its race took.
source "$SCENARIOS/common/online.sh"
race_with_a_stall freeze 4.8
