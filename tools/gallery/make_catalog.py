"""Writes the list of views that the gallery draws: make_catalog.py SOURCE_FOLDER OUTPUT"""
import pathlib
import re
import sys

VIEW = re.compile(r"^(?:class|struct) (\w+)(?: final)?\s*:\s*(?:public )?\w+<\1\b", re.MULTILINE)
HOST = "GameLayer::createWithGameType(GameLayer::GameType::{})"
MINI_GAMES = {
    "FrogGame": HOST.format("FROG"),
    "SkateGame": HOST.format("SKATE"),
    "SushiGame": HOST.format("SUSHI"),
    "SushiLane": "SushiLane::create()",
    "ShogiGame": HOST.format("SHOGI"),
    "SlidePuzzle": HOST.format("SLIDE_PUZZLE"),
}

root, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
includes, entries = [], []
for header in sorted(path.relative_to(root) for area in ("rooms", "locks") for path in (root / area).rglob("*.h")):
    for name in VIEW.findall((root / header).read_text()):
        includes.append(f'#include "{header}"\n')
        entries.append(f'  list.push_back({{"{name}", "{header.parent}", [] {{ return Ptr<ObjectLayer>({name}::create()); }}}});\n')
includes += ['#include "minigames/GameLayer.h"\n', '#include "minigames/sushi/SushiLane.h"\n']
for name, maker in MINI_GAMES.items():
    entries.append(f'  list.push_back({{"{name}", "minigames", [] {{ return Ptr<ObjectLayer>({maker}); }}}});\n')
output.write_text(f"""#include "gallery/Catalog.h"
{"".join(dict.fromkeys(includes))}
std::vector<CatalogEntry> catalog() {{
  std::vector<CatalogEntry> list;
{"".join(entries)}  return list;
}}
""")
