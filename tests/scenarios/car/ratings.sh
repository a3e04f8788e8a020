#!/bin/bash
# The table in docs/cars.md is the one that the performance simulation prints.
docs="$SCENARIOS/../../docs/cars.md"
echo ratings | "$DRIVE" - | diff <(grep '^|' "$docs") -
