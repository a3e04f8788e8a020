# The same liar, with a state every 0.3 s and a claim of 35.8 s: the honest game wins.
source "$SCENARIOS/common/online.sh"
hostile_lies 6212 3000 'every 0.3' 'drive 42.5 72' 'send finish 35.8' 'wait 3'
