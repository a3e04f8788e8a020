# Once a race has ended nothing counts: the score stands still behind the result, though the stopped car still tells
# the speed that it had, and a late overtake neither scores nor brings its combo back over the result.
"$DRIVE" --seed 1 - >figures <<'END'
set player.TutorialShown true
set player.LogInDialogShown true
set player.Gold 10
until menu.state == eMainMenu
race career "LEVEL 1" AudiTTRS
until text "BUY NITRO" within 20
click @BuyNitro
until race.state == eRacing within 6
autopilot on
until race.state == eGameOverStart within 200
print race.score
print race.combo
provoke overtake
wait 0.5
expect no text "COMBO"
print race.combo
wait 5
print race.score
END
{ read -r score; read -r combo; read -r late_combo; read -r late_score; } <figures
if [[ $score != "$late_score" || $combo != "$late_combo" ]]; then
    echo "after the end the score went from $score to $late_score, and the combo from $combo to $late_combo"
    exit 1
fi
