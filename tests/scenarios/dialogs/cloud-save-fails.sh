# A save that the store refuses says so, and leaves no trace of having been saved.
"$DRIVE" --profile profile - <<'END'
set player.TutorialShown true
until text "GAME SERVICES"
wait 0.3
click @SignInAccept
wait 2
END
sqlite3 profile/game-services/game-services.db "CREATE TRIGGER full BEFORE INSERT ON slots BEGIN SELECT RAISE(ABORT, 'no room'); END"

"$DRIVE" --profile profile - <<'END'
set player.SavedToCloudDate earlier
until menu.state == eMainMenu
wait 1
click @SettingsButton
until menu.state == eSettings
click @SaveLoad
until text "NO SAVED GAMES YET"
click @SlotNew
wait 1
click @CloudSave
wait 0.5
click @CloudContinue
until text "CANNOT SAVED TO CLOUD"
expect player.SavedToCloudDate == earlier
expect player.SaveRevision == 0
END
