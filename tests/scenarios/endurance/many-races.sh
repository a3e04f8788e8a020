# Race after race in one process leaves memory flat.
[[ $BUILD != *sanitize ]] && rounds=200 || rounds=12 # The sanitizer holds freed memory back, and finds leaks itself.
roads=(City Highway Desert)
hours=(morning evening midnight)
{
    cat "$SCENARIOS/common/to-menu.drive"
    for ((round = 0; round < rounds; round++)); do
        echo "race free ${roads[round % 3]} ${hours[round / 3 % 3]} two-way"
        printf '%s\n' 'until race.state == eRacing' 'wait 1' 'go-home' 'stats'
    done
} | "$DRIVE" - | grep -o '"rss_mib": [0-9.]*' | cut -d' ' -f2 >memory
awk 'NR == 30 { settled = $1 } END { print settled, $1; exit NR > 30 && $1 > settled + 2 }' memory
