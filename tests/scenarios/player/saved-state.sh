#!/bin/bash
# A new profile's state; then what one run saves, the next reads, and nobody can read it in the store.
set -e
"$DRIVE" --profile profile - <<'SCRIPT'
expect player.Cash == 1000
expect player.Gold == 50
expect vehicle.FordFiesta.Owned == true
expect vehicle.AudiR8.Owned == false
expect stage.80.Distance == 15000
set player.Cash 7654321
set player.PlayerName "ИВАН"
set vehicle.AudiR8.Owned true
set stage.4.Score 5200
set stats.MaxSpeed 301.5
SCRIPT
"$DRIVE" --profile profile --switch SavePlayerDataToEnginePrefs=false - <<< 'set player.Cash 1'
"$DRIVE" --profile profile - <<'SCRIPT'
expect player.Cash == 7654321
expect player.PlayerName == "ИВАН"
expect vehicle.AudiR8.Owned == true
expect stage.4.Score == 5200
expect stats.MaxSpeed == 301.5
SCRIPT
grep -rqa ukzbyt16 profile
! grep -rqa 7654321 profile
