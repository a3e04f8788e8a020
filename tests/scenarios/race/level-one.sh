# The first stage pays its prize and its time bonus once, however often it is won; a double click buys one nitro.
win() {
    cat <<'END'
race career "LEVEL 1" AudiTTRS
until text "BUY NITRO"
wait 0.5
click @BuyNitro
click @BuyNitro
until car.nitro == 100 within 1
autopilot on
until text "LEVEL 1 COMPLETED !" within 120
autopilot off
until text "EARN MORE"
wait 1
click @MultiplierGame/Close
until race.state == eGameOver
END
}
"$DRIVE" - <<END
$(cat "$SCENARIOS/common/to-menu.drive")
$(win)
expect result.mission == 300
expect result.paid > 300
expect player.Gold == 50
expect stage.1.DoneWithBonus == true
expect player.CurrentCarrierStage == "LEVEL 2"
click @NextStage
until menu.state == eCarrierLevelSelection
$(win)
expect result.mission == 0
expect player.Gold == 49
expect player.CurrentCarrierStage == "LEVEL 2"
END
