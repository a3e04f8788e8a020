# The rating prompt comes after 11 races, again 11 races after "later", and never after a rating.
after_races() {
    "$DRIVE" --profile player --setting links.store_page=https://example.org/store - <<SCRIPT
set player.TutorialShown true
set player.LogInDialogShown true
set stats.NumberOfGamesPlayed $1
until menu.state == eMainMenu
wait 2
$(printf '%s\n' "${@:2}")
SCRIPT
}

after_races 10 'expect no text "NEVER"'
after_races 11 'click @RateLater' 'until player.RateUsStatus == 1'
after_races 21 'expect no text "NEVER"'
after_races 22 'click @Rate' 'until device.opened == https://example.org/store'
after_races 99 'expect no text "RATE US"'
