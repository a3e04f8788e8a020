# Each of the two daily pages that are kept in reserve gives its day's gift.
on_day_three() {
    "$DRIVE" - <<SCRIPT
set player.TutorialShown true
set player.LogInDialogShown true
set player.DailyBonusCurrentDay 4
set player.DailyBonusBonusDay 3
until text "DAY 3" within 100
wait 0.5
key press Escape
wait 0.5
$(cat)
SCRIPT
}

on_day_three <<'SCRIPT'
open daily-bonus
expect text "6000"
expect text "24:0"
click @Day3/Get
expect player.Cash == 4000
expect no text "GET"
key press Escape
wait 0.5
expect no text "DAY 3"
SCRIPT

on_day_three <<'SCRIPT'
open video-gifts
click @Day3/Get
wait 1
click @AdClose
wait 0.1
expect player.DailyBonusBonusDay == 3
until text "GET"
click @Day3/Get
until player.Cash == 4500 within 7
expect player.Gold == 52
expect no text "GET"
SCRIPT
