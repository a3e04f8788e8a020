# A crash only puts the car back, and leaving pays nothing.
"$DRIVE" - <<END
$(cat "$SCENARIOS/common/to-menu.drive")
race free Desert evening two-way AudiR8
key down W
until race.crashes == 1 within 200
key up W
expect race.state == eBeforeGameOver
key press Escape
until race.state == eRacing within 2
expect car.crashed == false
expect car.x > 1.6
expect car.x < 1.7
wait 0.5
click @Pause
wait 1
click @Menu
until menu.state == eMainMenu within 3
expect player.Cash == 1000
expect stats.NumberOfGamesPlayed == 0
END
