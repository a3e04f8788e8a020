# Through 150 ms of delay, 50 ms of jitter and 5% loss, both games agree on the winner of a short race, and the other
# car moves smoothly.
source "$SCENARIOS/common/online.sh"
start_relay
"$LAG" --relay-port "$port" --delay 150 --jitter 50 --loss 5 >lag.log &
port=$(port_in lag.log)

play fast --course 1000 <<END
$(to_search Ferrari488 Random)
$(at_start_line)
$(start_race)
wait 3
$(for _ in {1..240}; do printf 'wait 0.0167\nprint opponent.z\n'; done)
autopilot on
until text "YOU WIN" within 120
wait 3
END
play slow --course 1000 <<END
$(to_search Ferrari488 Random)
$(at_start_line)
$(start_race)
until text "YOU LOST" within 130
END
finish

# The coasting car covers 0.22 m a frame. Seen from the other game, it must neither stand nor jump.
awk 'NR > 1 && ($1 - last < 0.1 || $1 - last > 0.4) { print "frame " NR ": a step of " $1 - last " m"; bad = 1 }
     { last = $1 } END { exit bad || NR != 240 }' fast.out
