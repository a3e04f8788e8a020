# An opponent who is gone before the race has loaded cancels it, and nobody wins or pays.
source "$SCENARIOS/common/online.sh"
start_relay
play stays <<END
$(to_search FordFiesta Random)
until race.state == eNothing
until race.state == eGameOver within 20
expect text "CANCELLED"
expect player.Cash == 1000
expect player.MultiplayerRaceWins == 0
END
play goes <<END
$(to_search FordFiesta Random)
until race.state == eNothing
END
finish
