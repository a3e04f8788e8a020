# Two profiles share one folder of game services: each sees the other's scores, and a saved game moves between them.
shared=(--setting "games.folder=$PWD/shared")

"$DRIVE" --profile ada "${shared[@]}" - <<'SCRIPT'
set player.PlayerName Ada
set player.Cash 4321
scene Empty
service unlock 0
service unlock 1
service unlock 7
service unlock 13
service sign-in
until text "GAME SERVICES"
click "NOT NOW"
wait 0.2
expect service.answer == false
service sign-in
until text "Ada"
shot sign-in.png
click "SIGN IN"
until service.answer == true
service score DRIVER 128400
service achievements
until text "4 / 17"
shot achievements.png
key press Escape
service slots
until text "NO SAVED GAMES YET"
click @SlotNew
until service.answer == success
service save
until service.answer == true
SCRIPT

"$DRIVE" --profile bo "${shared[@]}" - <<'SCRIPT'
set player.PlayerName Bo
scene Empty
service sign-in
until text "GAME SERVICES"
click @SignInAccept
until service.answer == true
service score DRIVER 9150
service leaderboards
until text "128 400"
expect text "9 150"
shot leaderboards.png
click @COMBO
until text "NO SCORES YET"
click @Close
service slots
until text "Cash : 4321"
shot slots.png
click @Slot
until service.answer == success
service load
expect player.Cash == 4321
service slots
until text "Cash : 4321"
click @SlotDelete
click "DELETE"
until text "NO SAVED GAMES YET"
SCRIPT
