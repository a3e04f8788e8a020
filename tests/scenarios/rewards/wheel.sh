# The wheel pays what its pointer shows, once. Further spins cost a video, and ten end the window.
"$DRIVE" --profile player - <<'SCRIPT'
set player.TutorialShown true
set player.LogInDialogShown true
until menu.state == eMainMenu
wait 2
click @LuckyWheelButton
wait 0.5
hold @Throttle 0.3
wait 1
expect text "PRESS THROTTLE TO SPIN"
hold @Throttle 0.6
wait 6
expect no text "GET"
until text "GET" within 1
expect wheel.pointer == 250
wait 0.2
click @WheelClaim
click @WheelClaim
expect player.Cash == 1250
expect text "1 / 10"

until ads.ready == true within 100
wait 0.5
click @WheelVideo
wait 1
click @AdClose
wait 1
expect text "WATCH AD TO SPIN AGAIN"
until ads.ready == true
wait 0.5
click @WheelVideo
until text "PRESS THROTTLE TO SPIN" within 7
wait 0.2
hold @Throttle 0.6
# The prize waits, under the pointer, for a player who has looked away.
key press Escape
wait 9
click @LuckyWheelButton
wait 0.5
expect wheel.pointer == 2500
click @WheelClaim
expect player.Cash == 3750
SCRIPT

"$DRIVE" --profile player --date 2026-01-01T21:58:00Z - <<'SCRIPT'
set player.LuckyWheelSpinCount 9
set player.ThisIsNotLuckActualyIndex 3
set player.DailyBonusCurrentTime 0
until menu.state == eMainMenu
until ads.ready == true within 60
wait 1
click @LuckyWheelButton
wait 0.5
click @WheelVideo
until text "PRESS THROTTLE TO SPIN" within 7
wait 0.2
hold @Throttle 0.6
until text "GET" within 9
expect wheel.pointer == 2
wait 0.2
click @WheelClaim
expect player.Gold == 52
until text "COME LATER TO SPIN AGAIN" within 1
expect text "10 / 10"
until text "PRESS THROTTLE TO SPIN" within 150
expect text "0 / 10"
SCRIPT

# A car that was won is kept by a player who closes the game at once.
"$DRIVE" --profile winner - <<'SCRIPT' >prize
set player.TutorialShown true
set player.LogInDialogShown true
set player.ThisIsNotLuckActualyIndex 9
until menu.state == eMainMenu
wait 2
click @LuckyWheelButton
wait 0.5
hold @Throttle 0.6
until text "GET" within 9
wait 0.2
print wheel.pointer
click @WheelClaim
SCRIPT
echo "expect vehicle.$(awk '{print $NF}' prize).Owned == true" | "$DRIVE" --profile winner -
