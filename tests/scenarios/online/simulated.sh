# Against the simulated opponent: the pause that does not stop the race, and each way of giving up.
source "$SCENARIOS/common/online.sh"
simulate() {
    "$DRIVE" --switch SimulationEnabled=true - <<END
$(to_search FordFiesta Random)
$(at_start_line)
watch-race
$(cat)
END
}

# A crash in the pause or in its count takes over from it. Abandoning costs the penalty, once.
simulate <<END
$(start_race)
wait 1
click @Pause
wait 1
expect race.state == ePaused
expect time.scale > 1
provoke crash
until race.state == eRacing within 3
wait 1.5
click @Pause
wait 1
click @Resume
wait 2.8
provoke crash
wait 1
expect race.state == eBeforeGameOver
until race.state == eRacing within 2
wait 1
click @Pause
wait 1
click @Abandon
click @Abandon
until text "YOU LOST" within 3
until race.state == eGameOver
expect result.mission == -500
expect player.Cash >= 500
expect player.Cash < 700
click @Home
until scene == Menu within 3
END

# Quitting at the start line cancels the race, at the same price.
simulate <<'END'
click @LeaveRace
until race.state == eGameOver
expect text "CANCELLED"
expect player.Cash == 500
expect stats.AverageSpeed == 0
END

# The back key gives up too, and then leads from the result to the menu.
simulate <<END
$(start_race)
key press Escape
until race.state == eGameOver within 5
expect result.mission == -500
key press Escape
until scene == Menu within 3
END

# The start line speaks the player's language, and every label fits.
"$DRIVE" --switch SimulationEnabled=true - <<END
set player.FirstPlayedVersion 283
set player.Language 2
$(to_search FordFiesta Random)
$(at_start_line)
expect text "NITRO KAUFEN"
expect no text "NOS"
cramped
END
