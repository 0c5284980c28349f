#!/usr/bin/env python3
"""Builds taletown's two character skeletons and their pictures.

    python3 tools/characters/build_characters.py [CONTENT_DIR]

Writes content/characters/human.json, content/characters/dwarf.json and the SVG parts under
content/characters/human/ and content/characters/dwarf/ (pictures no longer made are removed).
Deterministic: the same sources give byte-identical files.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import dwarf  # noqa: E402
import human  # noqa: E402
from rig import Pictures  # noqa: E402


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "content")
    out = os.path.join(content, "characters")
    for name, module, header in (
            ("human", human, "Human characters: the 24 village people and the editor's people. Made by tools/characters."),
            ("dwarf", dwarf, "The seven dwarves. Made by tools/characters.")):
        pictures = Pictures(content, "characters/" + name)
        rig = module.build(pictures)
        text = rig.to_json(header)
        with open(os.path.join(out, name + ".json"), "w") as fh:
            fh.write(text)
        pictures.prune()
        print("%s.json: %d bones, %d slots, %d skins, %d animations, %d KB json, %d pictures, %d KB svg" % (
            name, len(rig.bones), len(rig.slots), len(rig.skins), len(rig.animations), len(text) // 1024,
            len(pictures.written), pictures.sizes // 1024))


if __name__ == "__main__":
    main()
