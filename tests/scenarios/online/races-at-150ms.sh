# Through 150 ms each way, 50 ms of jitter and 5% loss, three races in a row on a short course all start and all end, and both games
# name the same winner each time.
source "$SCENARIOS/common/online.sh"
start_relay
"$LAG" --relay-port "$port" --delay 150 --jitter 50 --loss 5 --seed 150 >lag.log &
port=$(port_in lag.log)

for name in first second; do
    play $name --course 500 <<END
$(to_search Ferrari488 Random)
$(races 3)
END
done
finish
one_winner_each first second 3
