# The host's invitation link brings a new player, in a build without the invitation button, straight to the race.
source "$SCENARIOS/common/online.sh"
start_relay
play host --switch InviteEnabled=true <<END
$(to_search FordFiesta Invite)
click @ShareLink
wait 0.3
print device.clipboard
click @InviteDone
$(at_start_line)
$(start_race)
wait 1
END
timeout 60 bash -c 'until [[ -s host.out ]]; do sleep 0.1; done'
play guest --link "$(cat host.out)" <<END
until text "SIGN IN"
wait 0.5
click @SignInDecline
$(at_start_line)
$(start_race)
wait 1
END
finish
