#!/usr/bin/env python3
"""Draws the game's frame: maker's logo, title screen, buttons, navigation bar, loading pictures
and the house card, and writes the title and navigation skeletons and the pictures' table.

Run from the repository root:  python3 tools/art/build_frame_art.py
Writes content/art/{title,loading,navigation}/*.svg, the new pictures of content/art/ui/,
content/title/{title,navi}.json and content/art/ui/README.md. Every random choice comes from
fixed seeds, so the output is the same on every run. Look at the skeletons' poses with
tools/art/preview_frame_art.py.
"""

import glob
import json
import os
import re
import sys
from xml.etree import ElementTree

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import frame_buttons as buttons  # noqa: E402
import frame_family as family  # noqa: E402
import frame_navi as navi  # noqa: E402
import frame_pictures as pictures  # noqa: E402
import frame_title as title  # noqa: E402

CONTENT = "content"
ART = os.path.join(CONTENT, "art")
# pictures of content/art/ui that other tools drew; the table lists them too
KEPT_UI = {
    "music_1.svg": "rooms: the music button, music on",
    "music_2.svg": "rooms: the music button, music off",
    "music_mute.svg": "rooms: the stroke over the music button when muted",
    "panel_dark.svg": "sound test panel: dark panel",
    "panel_light.svg": "sound test panel: light panel",
}


def write_skeleton(rig, file, note):
    os.makedirs(os.path.dirname(file), exist_ok=True)
    with open(file, "w") as fh:
        fh.write("// %s\n" % note)
        json.dump(rig.to_json(), fh, indent=1)
        fh.write("\n")


def svg_size(file):
    with open(file) as fh:
        head = fh.read(400)
    m = re.search(r'width="([\d.]+)" height="([\d.]+)"', head)
    return "%sx%s" % (m.group(1), m.group(2))


def clear(folder, keep=()):
    for old in glob.glob(os.path.join(folder, "*.svg")):
        if os.path.basename(old) not in keep:
            os.remove(old)


def slot_uses(rig, what):
    """file -> use, for the pictures a rig hangs on its slots."""
    uses = {}
    skin = rig.to_json()["skins"]["default"]
    for slot, attachments in skin.items():
        for name, att in attachments.items():
            file = os.path.basename(att["picture"])
            uses.setdefault(file, "%s: slot %s" % (what, slot))
    return uses


def readme(rows):
    lines = [
        "# The frame's pictures",
        "",
        "Written by `tools/art/build_frame_art.py` (do not edit by hand; the music and panel",
        "pictures come from their own tools). Two scales, which agree at the reference screen:",
        "",
        "- **canvas**: UI pictures drawn at the 1920x1080 reference canvas, 1 px = 1 canvas unit.",
        "- **world**: pictures placed in the world or hung on a skeleton, 100 px per world unit",
        "  (the 10.8-unit-high view is 1080 px).",
        "",
        "The title skeleton (`content/title/title.json`) is centred on the middle of the screen:",
        "the 16:9 view is x -9.6..9.6, y -5.4..5.4 world units, and its back layers reach to",
        "x = +-12.8 for wider screens. The dirt path at the bottom middle, around (0, -3.3), is",
        "left free for the start button. The navigation skeleton (`content/title/navi.json`) is",
        "centred on the bar; at its last key it matches the bar's layout below.",
        "",
        "Navigation bar layout (canvas px): the bar is 1100x140; its six 132x132 buttons are",
        "centred at x = -350, -210, -70, 70, 210, 350 from the bar's centre, y = 0; each icon",
        "(96x96) is centred on its button. The house card is 1500x900; its close button goes",
        "centred on the card's point (%d, %d) from its top left." % pictures.CLOSE_AT,
        "",
        "| file | size (px) | scale | use |",
        "|---|---|---|---|",
    ]
    for file, size, scale, use in rows:
        lines.append("| %s | %s | %s | %s |" % (file, size, scale, use))
    return "\n".join(lines) + "\n"


def check(folders):
    problems = []
    for folder in folders:
        for file in glob.glob(os.path.join(folder, "*.svg")):
            try:
                ElementTree.parse(file)
            except ElementTree.ParseError as err:
                problems.append("%s is not well-formed: %s" % (file, err))
    for msg in problems:
        print("frame art problem:", msg, file=sys.stderr)
    if problems:
        sys.exit(1)


def main():
    folders = {k: os.path.join(ART, k) for k in ("title", "loading", "navigation", "ui")}
    for k in ("title", "loading", "navigation"):
        os.makedirs(folders[k], exist_ok=True)
        clear(folders[k])
    clear(folders["ui"], keep=KEPT_UI)

    rows = []
    rig = title.build(CONTENT)
    write_skeleton(rig, os.path.join(CONTENT, "title", "title.json"),
                   "The title screen, written by tools/art/build_frame_art.py.")

    pictures.maker_logo().write(os.path.join(folders["title"], "maker_logo.svg"), pictures.SCREEN)
    mark, box = pictures.maker_mark_picture()
    mark.write(os.path.join(folders["title"], "maker_mark.svg"), box)
    title_uses = {"maker_logo.svg": "launch: the maker's logo, full screen, shown for 3 s",
                  "maker_mark.svg": "the maker's mark alone, centred picture"}
    title_uses.update(slot_uses(rig, "title skeleton"))

    loading_uses = {}
    for name, draw, use in (
            ("loading_0_parade", pictures.loading_parade, "townsfolk carrying things along the street"),
            ("loading_1_night", pictures.loading_night, "the dwarfs' house at night with lanterns"),
            ("loading_2_broom", pictures.loading_broom, "the witch's cat flying on her broom")):
        draw().write(os.path.join(folders["loading"], name + ".svg"), pictures.SCREEN)
        loading_uses[name + ".svg"] = "loading screen picture (RandomImages): " + use

    ui_rows = []
    buttons.write_all(folders["ui"], ui_rows)
    family.write_all(folders["ui"], ui_rows)
    pictures.ad_house().write(os.path.join(folders["ui"], "ad_house.svg"), (0, 0, pictures.CARD_W, pictures.CARD_H))
    ui_uses = {f: u for f, _, u in ui_rows}
    ui_uses["ad_house.svg"] = "the house card: come and make your own character (close button on its corner)"
    ui_uses.update(KEPT_UI)

    nav_rows = []
    bar = navi.write_all(CONTENT, nav_rows)
    write_skeleton(bar, os.path.join(CONTENT, "title", "navi.json"),
                   "The navigation bar's opening (NaviOpen), written by tools/art/build_frame_art.py.")
    nav_uses = {f: u for f, _, u in nav_rows}
    nav_uses.update(slot_uses(bar, "navigation skeleton"))
    for f, _, u in nav_rows:
        nav_uses[f] = u

    check(folders.values())
    for key, uses, scale in (("title", title_uses, "world"), ("loading", loading_uses, "canvas"),
                             ("navigation", nav_uses, "canvas"), ("ui", ui_uses, "canvas")):
        for file in sorted(uses):
            shown_at = "canvas" if file.startswith("maker_") else scale
            rows.append(("%s/%s" % (key, file), svg_size(os.path.join(folders[key], file)), shown_at, uses[file]))
    with open(os.path.join(folders["ui"], "README.md"), "w") as fh:
        fh.write(readme(rows))
    total = sum(os.path.getsize(f) for k in folders.values() for f in glob.glob(os.path.join(k, "*.svg")))
    print("title: %d bones, %d slots; %d pictures listed, %.1f MB of SVG" % (
        len(rig.bones), len(rig.slots), len(rows), total / 1e6))


if __name__ == "__main__":
    main()
