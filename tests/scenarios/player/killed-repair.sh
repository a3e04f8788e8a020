# A game killed at any step of repairing a damaged or missing save, and of saving after it, keeps the profile: its cash
# and its bought car. strace stops the game at the chosen call of each kind that changes files, as a kill would.
"$DRIVE" --profile made - <<'END'
set player.Cash 86019
set vehicle.AudiR8.Owned true
wait 1
END
cp -r made damaged
head -c 16384 /dev/zero | tr '\0' x >damaged/preferences.db
cp -r made missing
rm missing/preferences.db

play='set player.Gold 77
wait 1'
checks='print player.Cash
print vehicle.AudiR8.Owned'
kills=0
for start in damaged missing; do
    for call in rename link linkat unlink unlinkat fsync fdatasync pwrite64 write; do
        for ((when = 1; ; when++)); do
            rm -rf profile
            cp -r "$start" profile
            status=0
            # A shell of its own tells of the kill, to no one.
            bash -c '"$@" || exit $?' - strace -f -qq -o /dev/null -e "inject=$call:signal=SIGKILL:when=$when" \
                "$DRIVE" --profile profile - <<<"$play" >/dev/null 2>&1 || status=$?
            # The start after the kill is the one that must find everything.
            test "$("$DRIVE" --profile profile - <<<"$checks" 2>/dev/null | tr '\n' ' ')" = "86019 true " ||
                { echo "killed at $call number $when of a start on a $start save"; exit 1; }
            ((status == 137)) || break
            kills=$((kills + 1))
        done
    done
done
echo "$kills kills"
test "$kills" -gt 20
