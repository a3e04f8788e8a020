# What each stored setting does to a race. That the page stores them is the business of settings.sh.
race() { # NAME [KEY VALUE]... <SCRIPT
    local name=$1
    shift
    {
        printf 'set player.%s %s\n' TutorialShown true LogInDialogShown true "$@"
        printf '%s\n' "until menu.state == eMainMenu" "race infinite Highway morning two-way" "until race.state == eRacing"
        cat
    } | "$DRIVE" --size 320x180 --quality low --record-sound "$name.wav" - >"$name.txt"
}

race plain <<'END'
wait 5
expect car.speed < 70
expect text "KMH"
END
race miles Units 1 <<<'until text "MPH" within 1'
race throttle AutomaticThrottle true ControllerMode 3 <<<'until car.speed > 70 within 5'
race assisted AutomaticTransmission false <<<$'key down W\nuntil text "SHIFT UP" within 8\nexpect car.gear == M1'
race unassisted AutomaticTransmission false GearAssist false <<<$'key down W\nwait 8\nexpect no text "SHIFT UP"'

# The rest are seen or heard: a run repeats itself exactly, unless the setting differs.
changes() { # FILE-ENDING KEY ONE OTHER SCRIPT
    race one "$2" "$3" <<<"${5/NAME/one}"
    race again "$2" "$3" <<<"${5/NAME/again}"
    race other "$2" "$4" <<<"${5/NAME/other}"
    cmp "one.$1" "again.$1"
    if cmp -s "one.$1" "other.$1"; then
        echo "$2 changes nothing"
        exit 1
    fi
}
changes txt ShowFPS false true $'wait 2\ntexts'
changes txt ControllerSensitivity 0 1 $'key down D\nwait 0.4\nprint car.x'
changes png ShowBlood false true $'provoke crash\nwait 0.5\nshot NAME.png'
changes png FloatingDashboardEnabled false true $'key down W\nkey down D\nwait 0.6\nshot NAME.png'
changes png MirrorsEnabled false true $'key press C\nwait 1\nshot NAME.png'
changes wav SoundLevel 0 1 'wait 1'
changes wav MusicLevel 0 1 'wait 1'
