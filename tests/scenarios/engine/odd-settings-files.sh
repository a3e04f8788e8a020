# A settings.toml that is no plain file, or achievement ids that would share their saved progress, are refused at
# once in one line, before any window, by the game and by the runner.
refuses() { # WORDS COMMAND...
    local words=$1 status=0
    shift
    timeout 20 "$@" </dev/null 2>complaint || status=$?
    if ((status == 0 || status == 124)) || [[ $(wc -l <complaint) != 1 ]] || ! grep -q -- "$words" complaint; then
        echo "expected one line about $words from: $*; found status $status and: $(head -c 300 complaint)"
        exit 1
    fi
}

mkdir pipe folder
mkfifo pipe/settings.toml
mkdir folder/settings.toml
ids=$(printf 'achievement-same,%.0s' {1..17})
echo 'wait 0' >start.drive
for program in "$DRIVE start.drive" "$GAME"; do
    read -ra run <<<"$program"
    run=(env -u DISPLAY -u WAYLAND_DISPLAY "${run[@]}")
    refuses "settings.toml: it is not a file" "${run[@]}" --profile pipe
    refuses "settings.toml: it is not a file" "${run[@]}" --profile folder
    refuses "the setting 'games.achievement_ids' holds" "${run[@]}" --profile ids --setting "games.achievement_ids=${ids%,}"
done
