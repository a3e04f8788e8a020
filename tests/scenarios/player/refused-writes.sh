# A change that the disk refuses during play is told to the player once a run, in the game, and the save on the disk
# keeps what it held: on a full disk, with a read-only save, in a read-only folder, and with the save locked by another
# program.
"$DRIVE" --profile made "$SCENARIOS/common/progress.drive"

# As root, the read-only cases are played by a player without the right to write.
player=()
((EUID != 0)) || { player=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$PWD/home"); chmod 755 .; }
for refusal in full read-only-save read-only-folder locked; do
    rm -rf profile home
    mkdir home
    cp -r made profile
    chmod -R a+rwX profile
    run=("${player[@]}")
    options=()
    case $refusal in
    # An ignored signal stays ignored in the runner, whose writes past the first kilobyte then fail.
    full) run=(bash -c 'trap "" XFSZ; ulimit -f 1; exec "$@"' full) ;;
    read-only-save) chmod a-w profile/preferences.db ;;
    read-only-folder) chmod a-w profile ;;
    # It holds the lock to write until its input ends. The game waits for it in real time, so its run does too.
    locked)
        exec 3> >(exec sqlite3 profile/preferences.db)
        locker=$!
        # It waits out the probe below, which may hold the lock for a moment as it asks; the probe asks until the
        # lock is taken, for 10 s at the most.
        printf '%s\n' '.timeout 10000' 'BEGIN IMMEDIATE;' >&3
        for ((tries = 0; ; ++tries)); do
            sqlite3 profile/preferences.db 'BEGIN IMMEDIATE; ROLLBACK' 2>/dev/null || break
            ((tries < 200)) || { echo "the save could not be locked"; exit 1; }
            sleep 0.05
        done
        options=(--realtime)
        ;;
    esac
    "${run[@]}" "$DRIVE" "${options[@]}" --profile profile - <<'END' 2>/dev/null || { echo "a $refusal disk was not told"; exit 1; }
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
    [[ $refusal != locked ]] || { exec 3>&-; while kill -0 "$locker" 2>/dev/null; do sleep 0.05; done; }
    "$DRIVE" --profile profile - <<'END' || { echo "a $refusal disk lost the earlier save"; exit 1; }
expect player.Cash == 86019
expect vehicle.AudiR8.Owned == true
expect vehicle.MiniCooper.Owned == false
END
done

# A change refused during a race, or on its result, is told there at once, as the player may close the game before the
# menu comes back. The disk goes bad once the race is under way, or once the result shows.
for screen in race result; do
    rm -rf profile bad.png
    cp -r made profile
    case $screen in
    race) until='race free Desert evening two-way
until race.state == eRacing
wait 1' ;;
    result) until='race infinite Highway morning one-way AudiR8
key down W
until race.state == eBeforeGameOver within 200
until text "CONTINUE" within 3
wait 0.6
key press Escape
key up W
until text "EARN MORE" within 10' ;;
    esac
    VORTAXA_FAULTS_FOLDER=profile VORTAXA_FAULTS_FAIL_WHILE=$PWD/bad.png LD_PRELOAD=$BUILD/libvortaxa-faults.so \
        "$DRIVE" --profile profile - <<END 2>/dev/null || { echo "a change refused on the $screen was not told there"; exit 1; }
until menu.state == eMainMenu
$until
shot bad.png
set player.Gold 77
until text "PROGRESS CANNOT BE SAVED" within 5
expect menu.state == none
END
done
