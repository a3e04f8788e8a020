# Through 150 ms each way, 50 ms of jitter and 5% loss, three races in a row on a short course all start and all end,
# and both games name the same winner each time.
source "$SCENARIOS/common/online.sh"
races_through_lag 3 --delay 150 --jitter 50 --loss 5 --seed 150
