# On a phone a slow frame rate lowers the quality and a fast one raises it again. On a desktop neither does.
run() {
    "$DRIVE" --quality auto --setting "device=$1" - <<END
set player.LastQualityLevel $2
$(cat "$SCENARIOS/common/to-menu.drive")
race free Highway morning one-way
until race.state == eRacing
wait 3
expect quality == full
framerate 30
wait 5
expect quality == $3
expect player.LastQualityLevel == 0
framerate 60
wait 5
expect quality == full
END
}
run phone -1 low
run desktop 0 full
