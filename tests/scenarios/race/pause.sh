# A pause stops the race's clock but not the widgets; the race goes on after a count; restart loads once.
"$DRIVE" - >values 2>log <<END || { cat log; exit 1; }
$(cat "$SCENARIOS/common/to-menu.drive")
race time City morning one-way
until race.state == eRacing
wait 1
key press Escape
expect race.state == ePaused
print race.timeLeft
wait 5
click @Resume
until race.state == eCountingForStart within 1
wait 2
print race.timeLeft
until race.state == eRacing within 2
expect time.scale == 1.2
click @Pause
wait 1
click @Restart
click @Restart
until race.state == eNothing within 1
until race.state == eRacing within 6
expect race.timeLeft > 99
wait 3
expect race.state == eRacing
END
awk 'NR == 1 { before = $1 } NR == 2 { exit !(before - $1 < 0.01) }' values
test ! -s log # A second load would have been refused with a warning.
