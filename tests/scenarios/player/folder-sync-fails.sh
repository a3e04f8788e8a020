# A folder that refuses to be synced after a save's new name is told in the log, and the save goes on. The tests'
# fault library makes that one call fail.
"$DRIVE" --profile made - <<'END'
set player.Cash 86019
wait 1
END
run() {
    rm -rf profile
    cp -r made profile
    rm profile/preferences.db # The repair from the copy syncs the folder at once.
    VORTAXA_FAULTS_FOLDER=profile LD_PRELOAD="$BUILD/libvortaxa-faults.so" "$@" "$DRIVE" --profile profile - \
        <<<'expect player.Cash == 86019' 2>&1
}
run env VORTAXA_FAULTS_LOG="$PWD/calls" >/dev/null
folder=$(realpath profile)
sync=$(awk -v folder="$folder" '$2 == "fsync" && $4 == folder { print $1; exit }' calls)
test -n "$sync"
told=$(run env VORTAXA_FAULTS_FAIL_AT="$sync")
grep -q "The folder profile cannot be synced (Input/output error)" <<<"$told" || { echo "not told: $told"; exit 1; }
"$DRIVE" --profile profile - <<<'expect player.Cash == 86019'
