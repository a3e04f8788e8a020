# With interstitials on, one stands between the race's end and its result, and the race is still paid once.
"$DRIVE" --setting ads.interstitial_id=house - >values <<END
set player.Gold 0
set player.SessionCount 5
$(cat "$SCENARIOS/common/to-menu.drive")
wait 40 # The first is loaded two minutes after the start.
race time Highway morning one-way
until race.state == eBeforeGameOver within 100
until text "PLEASE WAIT FOR ADS" within 12
expect stats.NumberOfGamesPlayed == 0
key press Escape
until frames.held == true within 2
until stats.NumberOfGamesPlayed == 1 within 8
print result.paid
print player.Cash
END
{ read -r paid; read -r cash; } <values
test "$cash" = $((1000 + paid))

# One also stands before a restart and before the menu, even when Resume has just sent the pause menu away.
leave() {
    "$DRIVE" --setting ads.interstitial_id=house - <<END
set player.SessionCount 5
$(cat "$SCENARIOS/common/to-menu.drive")
wait 130
race time Highway morning one-way
until race.state == eRacing
wait 1
key press Escape
wait 1
$1
until text "PLEASE WAIT FOR ADS" within 1
until frames.held == true within 2
until $2 within 12
END
}
leave 'click @Menu' 'menu.state == eMainMenu'
leave 'click @Restart' 'race.state == eNothing'
leave $'click @Resume\nclick @Restart' 'race.state == eNothing'

# A game that is closed during the interstitial has stored the stage along with its prize.
"$DRIVE" --setting ads.interstitial_id=house - <<END
set player.SessionCount 5
$(cat "$SCENARIOS/common/to-menu.drive")
wait 130
race career "LEVEL 1" AudiTTRS
autopilot on
until text "PLEASE WAIT FOR ADS" within 120
expect result.mission == 300
expect stage.1.Done == true
expect player.Gold == 51
END
