# Overtakes chain; a crash brings the offer; a video continues the race; the result is stored, counted out, and
# multiplied by the mini-game.
crash() {
    cat <<'END'
key down W
until race.state == eBeforeGameOver within 200
key up W
until text "CONTINUE" within 3
wait 0.6
END
}
"$DRIVE" --profile profile - >values <<END
$(cat "$SCENARIOS/common/to-menu.drive")
service sign-in
wait 0.5
click @SignInAccept
race infinite Highway morning one-way AudiR8
autopilot on
until text "+100" within 60
until text "+200" within 60
until text "+300" within 60
until car.topSpeed > 205 within 60
wait 1
autopilot off
$(crash)
click @WatchVideo
until frames.held == true within 1
until race.state == eRacing within 7
expect player.Gold == 50
$(crash)
key press Escape
until text "CRASHED !" within 2
expect stats.NumberOfCrashes == 2
expect stats.MaxOvertakeCombo >= 3
until text "EARN MORE"
print result.paid
print race.score
print player.MaxInfiniteScoreOneWay
key down W
until text "3x CASH" within 5
click @Multiply
key up W
until frames.held == true within 2
until race.state == eGameOver within 7
wait 2
print player.Cash
print stats.DriverScore
texts
END
{ read -r paid; read -r score; read -r best; read -r cash; read -r driver; } <values
test "$best" = "$score"
test "$cash" = $((1000 + 3 * paid))
grep -qx $((3 * paid)) values
test "$(grep -cx "$score" values)" = 3 # The two printed, and the counter on the screen.
test "$(grep -cx "$driver" values)" = 2 # Printed, and the driver points on the screen, the video's money counted.

"$DRIVE" --profile profile - <<END
until menu.state == eMainMenu
service restore
wait 0.5
service achievements
until text " / 17" within 2
expect no text "0 / 17"
END
"$DRIVE" --profile profile - <<END | tr -d ',. ' | grep -x "$driver"
until menu.state == eMainMenu
service restore
wait 0.5
service leaderboards
wait 1
texts
END
"$DRIVE" --profile profile - <<END | grep -x "$driver"
until menu.state == eMainMenu
wait 1
click @StatsButton
until menu.state == eStats
texts
END
