#!/bin/bash
# A turn in a race leaves its trace in the log, step by step, and says which HUD it ended with.
"$DRIVE" --verbose --switch ActiveOrientationMode=Both --switch AutomaticOrientationEnabled=true - 2>log.txt <<SCRIPT
set player.TutorialShown true
set player.LogInDialogShown true
until menu.state == eMainMenu
race free Highway morning one-way VWGolfR
until race.state == eRacing
wait 1
resize 720x1280
until player.PortraitModeEnabled == true within 8
SCRIPT
grep -q '^\[GameplayOrientation\] Both gameplay UIRoots are resident. Portrait=False$' log.txt
stages=$(sed -n 's/^\[OrientationTrace\] frame=[0-9]* time=[0-9.]* stage=\([A-Za-z]*\) screen=[0-9]*x[0-9]* .*/\1/p' log.txt |
    grep -v PhysicalStateChanged | tr '\n' ' ')
[ "$stages" = "GameplayGateChanged GameplayGateChanged BeforeEnableAuto AfterEnableAuto SwitchBegin RootsSwitched RebindComplete SwitchComplete " ]
grep -q 'stage=SwitchBegin screen=720x1280 screenOrientation=Portrait deviceOrientation=[A-Za-z]* activePortrait=False targetPortrait=True$' log.txt
grep -q '^\[GameplayOrientation\] Gameplay UIRoot switched. Portrait=True$' log.txt
