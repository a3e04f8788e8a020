# A change that the disk refuses during play is told to the player once a run, in the game, and the save on the disk
# keeps what it held: on a full disk, with a read-only save, in a read-only folder, and with a table that refuses.
"$DRIVE" --profile made "$SCENARIOS/common/progress.drive"

# As root, the read-only cases are played by a player without the right to write.
player=()
((EUID != 0)) || { player=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$PWD/home"); chmod 755 .; }
for refusal in full read-only-save read-only-folder trigger; do
    rm -rf profile home
    mkdir home
    cp -r made profile
    chmod -R a+rwX profile
    run=("${player[@]}")
    case $refusal in
    # An ignored signal stays ignored in the runner, whose writes past the first kilobyte then fail.
    full) run=(bash -c 'trap "" XFSZ; ulimit -f 1; exec "$@"' full) ;;
    read-only-save) chmod a-w profile/preferences.db ;;
    read-only-folder) chmod a-w profile ;;
    trigger)
        sqlite3 profile/preferences.db \
            "CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'refused'); END"
        ;;
    esac
    "${run[@]}" "$DRIVE" --profile profile - <<'END' 2>/dev/null || { echo "a $refusal disk was not told"; exit 1; }
until menu.state == eMainMenu
expect player.Cash == 86019
expect vehicle.AudiR8.Owned == true
set player.Cash 1000
set vehicle.MiniCooper.Owned true
until text "PROGRESS CANNOT BE SAVED" within 5
wait 1
click "OK"
until no text "PROGRESS CANNOT BE SAVED" within 2
set player.Gold 77
wait 3
expect no text "PROGRESS CANNOT BE SAVED"
expect vehicle.MiniCooper.Owned == true
END
    chmod -R u+w profile
    [[ $refusal != trigger ]] || sqlite3 profile/preferences.db 'DROP TRIGGER refuse'
    "$DRIVE" --profile profile - <<'END' || { echo "a $refusal disk lost the earlier save"; exit 1; }
expect player.Cash == 86019
expect vehicle.AudiR8.Owned == true
expect vehicle.MiniCooper.Owned == false
END
done
