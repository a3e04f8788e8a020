# Nothing that stands under one of the save's own names without being a plain file holds the game up or is written
# through: a pipe, a link, a folder or a device as the journal, a draft, a damaged file's name, the copy or the save.
# The start and the close end, the progress reads back, and what a link points to is left as it was.
"$DRIVE" --profile made "$SCENARIOS/common/progress.drive"
progress='expect player.Cash == 86019
expect vehicle.AudiR8.Owned == true'
echo "not the game's" >victim
kinds=(pipe link folder)
((EUID != 0)) || kinds+=(device)
place() { # KIND NAME
    case $1 in
    pipe) mkfifo "profile/$2" ;;
    link) ln -s "$PWD/victim" "profile/$2" ;;
    folder) mkdir "profile/$2" && touch "profile/$2/inside" ;;
    device) mknod "profile/$2" c 1 5 ;; # reads zeros without end
    esac
}
play() { # WHAT SCRIPT
    timeout 30 "$DRIVE" --profile profile - <<<"$2" 2>/dev/null || { echo "$1: status $?"; exit 1; }
    test "$(cat victim)" = "not the game's" || { echo "$1: written through"; exit 1; }
}

# A damaged save, so that the start repairs it from the copy and writes each file that it may.
for name in preferences.db-journal preferences.db-wal preferences.db-shm preferences.db.new preferences.good.db.new \
    preferences.damaged-1.db preferences.damaged-1.db-journal; do
    for kind in "${kinds[@]}"; do
        rm -rf profile
        cp -r made profile
        head -c 16384 /dev/zero | tr '\0' x >profile/preferences.db
        place "$kind" "$name"
        play "a $kind as $name" "$progress
set player.Gold 77
wait 1"
        play "a $kind as $name, at the next start" "$progress
expect player.Gold == 77"
    done
done

# A copy that cannot be read is no copy: the save itself reads, nothing is told, and a new copy takes its place.
for kind in "${kinds[@]}" loop; do
    rm -rf profile
    cp -r made profile
    rm profile/preferences.good.db
    if [[ $kind == loop ]]; then ln -s preferences.good.db profile/preferences.good.db; else place "$kind" preferences.good.db; fi
    play "a $kind as the copy" "$progress
wait 3
expect no text \"PROGRESS CANNOT BE SAVED\""
    [[ $kind == folder ]] || { rm -rf copy && mkdir copy && cp profile/preferences.good.db copy/; }
    [[ $kind == folder ]] || timeout 30 "$DRIVE" --profile copy - <<<"$progress" || { echo "no new copy for a $kind"; exit 1; }
done

# A save that is not a plain file, or whose copy has an odd journal, is played from the copy, and the player is told.
for kind in "${kinds[@]}"; do
    for name in preferences.db preferences.good.db-journal; do
        rm -rf profile
        cp -r made profile
        rm profile/preferences.db
        [[ $name == preferences.db ]] || mkdir profile/preferences.db
        place "$kind" "$name"
        play "a $kind as $name" "$progress
until text \"PROGRESS CANNOT BE SAVED\" within 5"
    done
done
