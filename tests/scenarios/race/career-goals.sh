# A stage of each other kind is won, and one is lost by a driver who only coasts.
for number in 4 6 8; do
    "$DRIVE" - <<END
$(cat "$SCENARIOS/common/to-menu.drive")
race career "LEVEL $number" AudiTTRS
autopilot on
until text "LEVEL $number COMPLETED !" within 150
expect stage.$number.Done == true
expect player.CurrentCarrierStage == "LEVEL 1"
END
done

"$DRIVE" - <<END
$(cat "$SCENARIOS/common/to-menu.drive")
race career "LEVEL 8"
until race.state == eBeforeGameOver within 60
until text "TIME IS UP!" within 12
until race.state == eGameOver
expect stage.8.Done == false
expect result.mission == 0
expect no text "EARN MORE"
END
