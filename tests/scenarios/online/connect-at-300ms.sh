# Through 300 ms each way, 100 ms of jitter and 10% loss, eight games all connect and wait for their friends: none is
# told that it failed. Connecting there takes two seconds or so, and a few losses on the way may take several more.
source "$SCENARIOS/common/online.sh"
# All of them come through the one address of the bad network, each to a room of its own.
start_relay --waiting-rooms-per-address 8
"$LAG" --relay-port "$port" --delay 300 --jitter 100 --loss 10 --seed 3 >lag.log &
port=$(port_in lag.log)

for game in {1..8}; do
    play game$game <<END
$(to_friend FordFiesta 900$game)
wait 14
expect no text "FAILED"
expect text "WAITING"
END
done
finish
