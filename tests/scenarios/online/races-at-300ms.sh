# Through 300 ms each way, 100 ms of jitter and 10% loss, three races in a row on a short course all start and all end,
# and both games name the same winner each time.
source "$SCENARIOS/common/online.sh"
races_through_lag 3 --delay 300 --jitter 100 --loss 10 --seed 300
