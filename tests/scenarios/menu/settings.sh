# Each setting is stored as it is changed, and the next run shows it.
"$DRIVE" --profile profile - <<'SCRIPT'
set player.TutorialShown true
set player.LogInDialogShown true
until menu.state == eMainMenu
click @SettingsButton
until menu.state == eSettings
expect playing.music == true
drag @Music -400 0
click @SoundFx
click @Units
wait 0.3
click "MPH"
wait 0.3
click @ControlsTab
wait 0.3
click @Controller
wait 0.3
click "BUTTONS"
wait 0.3
drag @Sensitivity 400 0
click @AutoThrottle
click @ManualGear
click @GearAssist
click @AdvancedTab
wait 0.3
click @Blood
click @Fps
click @LeftSideTraffic
click @Mirrors
click @FloatingDashboard
click @GeneralTab
wait 0.3
click @Language
click @Language
expect text "EINSTELLUNGEN"
expect text "WEITER"
expect text "GAST"
SCRIPT

"$DRIVE" --profile profile - <<'SCRIPT'
until menu.state == eMainMenu
expect text "WEITER"
expect player.MusicLevel == 0
expect player.SoundLevel < 0.6
expect player.Units == 1
expect player.ControllerMode == 3
expect player.ControllerSensitivity == 1
expect player.AutomaticThrottle == true
expect player.AutomaticTransmission == false
expect player.GearAssist == false
expect player.ShowBlood == true
expect player.ShowFPS == true
expect player.DriveOnLeft == true
expect player.MirrorsEnabled == false
expect player.FloatingDashboardEnabled == true
click @SettingsButton
until menu.state == eSettings
expect text "MPH"
SCRIPT
