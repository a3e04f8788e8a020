# A new player goes from the splash straight into the first race, wins it, and from then on starts in the menu.
"$DRIVE" --profile profile --setting analytics.enabled=true - <<'END'
until text "KORVANDE" within 1
until race.state == eCountingForStart within 3
expect scene == City
expect car.nitro == 100
until text "03" within 1
until text "02" within 2
until text "01" within 2
until text "GO" within 2
until text "REACH CHECKPOINTS IN TIME" within 3
autopilot on
until text "CHOOSE YOUR GEAR" within 15
until time.scale < 0.01 within 1
click @Automatic
until text "LEVEL COMPLETED !" within 120
expect car.distance > 2000
expect car.distance < 2010
until race.state == eGameOver
expect player.Cash > 2000
expect stats.NumberOfGamesPlayed == 0
click @ToMenu
until scene == Menu within 2
END
grep -q tutorial_completed profile/analytics.jsonl

"$DRIVE" --profile profile - <<'END'
until scene != Entrence within 3
expect scene == Menu
expect player.Cash > 2000
END
