# With miles chosen, the HUD and the result name the unit with one word.
"$DRIVE" - >texts <<END
$(cat "$SCENARIOS/common/to-menu.drive")
set player.Units 1
race infinite Highway morning one-way AudiR8
until race.state == eRacing
wait 2
texts
print race.state
key down W
until race.state == eBeforeGameOver within 200
key up W
until text "CONTINUE" within 3
wait 0.6
key press Escape
until text "EARN MORE" within 10
texts
END
# The HUD's distance, then the result's line: the caption, the figures and the unit.
sed '/^eRacing$/q' texts | grep -qx MIL
test "$(sed -n '/^DISTANCE$/{n;n;p;q}' texts)" = MIL
! grep -qx 'MI\|KM' texts
