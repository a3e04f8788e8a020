# Through 500 ms each way, the second player's race starts a second late, as it hears of the first one's ready
# late. It crosses the line after the first player, and still wins on race time. Both games name it the winner, and
# only it is paid.
source "$SCENARIOS/common/online.sh"
start_relay
"$LAG" --relay-port "$port" --delay 500 >lag.log &
port=$(port_in lag.log)

finish_line() {
    printf '%s\n' 'until car.distance >= 400 within 60' 'print time.wall' 'print race.time'
}
play late --course 400 <<END
$(to_search Ferrari488 Random)
$(at_start_line)
$(start_race)
autopilot on
$(finish_line)
until text "YOU WIN" within 10
expect result.mission == 1500
END
play early --course 400 <<END
$(to_search Ferrari488 Random)
$(at_start_line)
wait 2
$(start_race)
wait 0.5
autopilot on
$(finish_line)
until text "YOU LOST" within 10
expect result.mission == 0
END
finish

{ read -r lateWall; read -r lateTime; } <late.out
{ read -r earlyWall; read -r earlyTime; } <early.out
echo "crossed at $earlyWall and $lateWall, in $earlyTime s and $lateTime s"
awk -v a="$earlyWall" -v b="$lateWall" -v ta="$earlyTime" -v tb="$lateTime" 'BEGIN { exit !(a < b && ta > tb) }'
