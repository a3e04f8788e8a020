# The first race, and an early and a late stage of each kind, are won in cars that suit their ratings.
JOBS=2 TRIES=3 "$SCENARIOS/../../scripts/career" 0 5 11 13 15 61 62 79 80
