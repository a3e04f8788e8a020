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
