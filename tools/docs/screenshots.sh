#!/usr/bin/env bash
# Takes the README's pictures of each room (docs/*.png) with the headless game.
# Usage: tools/docs/screenshots.sh   (after a release build)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
game=$root/build/release/app/taletown
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shoot() {  # scene, script, picture
    printf '%b' "$2" > "$data/script.txt"
    "$game" --headless --scene "$1" --data-dir "$data/$1" --script "$data/script.txt" --screenshot "$root/docs/$3" >/dev/null 2>&1
}
# The street at the market square: drag the view 23.8 units right, hold still, let go.
shoot 1 'down 0 1250 300\nmove 0 -336.7 300 20\nframes 10\nup 0\nframes 5\n' street.png
shoot 2 'frames 10\n' dwarf_house.png
# The witch's house by her potion shelf: drag the view 9.5 units left.
shoot 3 'down 0 200 300\nmove 0 833 300 20\nframes 10\nup 0\nframes 5\n' witch_house.png
printf 'frames 550\n' > "$data/title.txt"
"$game" --headless --data-dir "$data/title" --script "$data/title.txt" --screenshot "$root/docs/title.png" >/dev/null 2>&1
echo "wrote docs/street.png docs/dwarf_house.png docs/witch_house.png docs/title.png"
