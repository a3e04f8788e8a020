# One profile through five days: a gift is claimed once a day, a video triples it, and a missed day ends the streak.
day() { "$DRIVE" --profile player --date "$1" -; }

day 2026-01-01T12:00:00Z <<'SCRIPT'
set player.TutorialShown true
set player.LogInDialogShown true
until menu.state == eMainMenu
wait 100
expect player.DailyBonusBonusDay == -1
until text "DAY 1" within 30
wait 0.5
click @Day1/Get
wait 0.3
click @Claim
click @Claim
key press Escape
until player.Cash == 2000 within 4
# The button is still there while the widget shrinks.
click @Claim
wait 5
expect player.Cash == 2000
expect player.Gold == 51
click @MessageDone
wait 0.5
expect text "TAKEN"
expect no text "GET"
SCRIPT

day 2026-01-02T11:00:00Z <<'SCRIPT'
until menu.state == eMainMenu
wait 5
click @DailyGiftButton
wait 0.5
expect text "1:0"
expect no text "GET"
SCRIPT

day 2026-01-02T13:00:00Z <<'SCRIPT'
until text "DAY 2" within 120
wait 0.5
click @Day2/Get
wait 0.3
click @ClaimTripled
until player.Cash == 6950 within 12
expect player.Gold == 54
SCRIPT

# A video that is closed early still gives the plain gift.
day 2026-01-03T13:00:00Z <<'SCRIPT'
until text "DAY 3" within 120
wait 0.5
click @Day3/Get
wait 0.3
click @ClaimTripled
wait 1
click @AdClose
until player.Cash == 9300 within 5
SCRIPT

day 2026-01-05T13:00:00Z <<'SCRIPT'
until menu.state == eMainMenu
wait 5
expect player.DailyBonusCurrentDay == 1
click @DailyGiftButton
wait 0.5
expect no text "TAKEN"
expect no text "GET"
SCRIPT
