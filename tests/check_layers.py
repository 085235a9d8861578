"""Fails when a folder of src/ includes a layer above its own, or game code includes a library."""
import pathlib
import re
import sys

RANK = {"engine": 0, "core": 1, "scenes": 2, "overlays": 2, "locks": 3, "minigames": 3, "rooms": 4, "app": 5}


def is_allowed(layer, quoted, header):
    if not quoted:
        return layer in ("engine", "platform") or "." not in header
    target = header.split("/")[0]
    if layer == "platform":
        return target not in RANK or target == "engine"
    return target in RANK and RANK[target] <= RANK[layer]


root = pathlib.Path(sys.argv[1])
faults = [
    f"{path}: {header}"
    for path in sorted(root.rglob("*.[hc]*"))
    if path.name != "main.cpp"
    for bracket, header in re.findall(r'^#include ([<"])(.+?)[>"]', path.read_text(), re.MULTILINE)
    if not is_allowed(path.relative_to(root).parts[0], bracket == '"', header)
]
sys.exit("\n".join(faults) or None)
