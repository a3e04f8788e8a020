# Races that are drawn leave no meshes behind in the menu: what the first one makes for later races is all there is.
{
    cat "$SCENARIOS/common/to-menu.drive"
    for round in 1 2 3; do
        printf '%s\n' 'race free City midnight two-way' 'until race.state == eRacing' 'wait 1' 'go-home' 'print meshes'
    done
} | "$DRIVE" --draw --quality low --size 320x180 - >meshes
awk '{ print } NR == 1 { first = $1 } $1 != first { exit 1 } END { exit NR != 3 }' meshes
