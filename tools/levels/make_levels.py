#!/usr/bin/env python3
"""make_levels.py LEVELS OUT: turns the mini-games' level files into art and tables for the asset compiler."""

import shutil
import sys
from pathlib import Path

import ice
import lily_pads
import pictures
import slide
from levels import read_levels

FOLDERS = {".svg": "art/minigames", ".csv": "tables"}


def main(levels: Path, out: Path):
    files = {
        **lily_pads.files(read_levels(levels / "lily-pads.txt")),
        **ice.files(read_levels(levels / "ice.txt")),
        **pictures.files(read_levels(levels / "pictures.txt")),
        **slide.files(),
    }
    for folder in FOLDERS.values():
        shutil.rmtree(out / folder, ignore_errors=True)
        (out / folder).mkdir(parents=True)
    for name, text in files.items():
        (out / FOLDERS[Path(name).suffix] / name).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*map(Path, sys.argv[1:]))
