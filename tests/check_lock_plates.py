"""Fails where a lock's close-up or a view that shows it does not draw the lock's own piece of the kit.

check_lock_plates.py PROJECT. Each lock "X" is drawn once, as the kit's "lock-X": its close-up uses it with its nodes,
and every view that assets/art/pairs.txt says shows it uses it flat, as ink. Every lock must appear in that table.
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

SVG = "{http://www.w3.org/2000/svg}"
VIEW = re.compile(r"^(?:class|struct) (\w+)(?: final)?\s*:\s*(?:public )?\w+<\1\b", re.MULTILINE)
LAYER = re.compile(r'LAYER_NAME = "(\w+)\.csb"')


def views_in(headers):
    """Maps each view's class to its layout's name: the first LAYER_NAME after the class begins."""
    layouts = {}
    for header in headers:
        text = header.read_text()
        for match in VIEW.finditer(text):
            layer = LAYER.search(text, match.end())
            if layer:
                layouts[match.group(1)] = layer.group(1)
    return layouts


def read_pairs(table):
    """Answers {view: [(shown, only_in_bonus)]}. An indented line goes on with the view above it."""
    pairs, view = {}, None
    for line in table.read_text().splitlines():
        words = line.split("#")[0].split()
        if not words:
            continue
        if not line[0].isspace():
            view = words.pop(0)
        pairs.setdefault(view, []).extend((word.removeprefix("bonus:"), word.startswith("bonus:")) for word in words)
    return pairs.items()


class Art:
    """The sources under assets/art, and what each one draws through its uses and includes."""

    def __init__(self, art):
        self.sources = {path.stem: path for path in art.rglob("*.svg") if "kit" not in path.parts}
        self.kit = {}
        for path in sorted((art / "kit").glob("*.svg")):
            for element in ElementTree.parse(path).iter():
                if "id" in element.attrib:
                    self.kit[element.attrib["id"]] = element

    def uses(self, stem):
        """Answers the set of (id, flat) that the source draws, a flat use making all beneath it flat."""
        path = self.sources[stem]
        found = set()
        self._walk(ElementTree.parse(path).getroot(), path.parent, False, found, set())
        return found

    def _walk(self, element, folder, flat, found, entered):
        if "data-include" in element.attrib:
            self._walk(ElementTree.parse(folder / element.attrib["data-include"]).getroot(), folder, flat, found, entered)
        if element.tag == SVG + "use":
            target = element.attrib.get("href", "").removeprefix("#")
            flat = flat or "data-flat" in element.attrib
            found.add((target, flat))
            if target in self.kit and (target, flat) not in entered:
                self._walk(self.kit[target], folder, flat, found, entered | {(target, flat)})
        for child in element:
            self._walk(child, folder, flat, found, entered)


def faults(root):
    layouts = views_in(sorted((root / "src").rglob("*.h")))
    locks = set(views_in(sorted((root / "src" / "locks").glob("*.h"))))
    art = Art(root / "assets" / "art")
    shown = set()
    for view, names in read_pairs(root / "assets" / "art" / "pairs.txt"):
        drawn = art.uses(layouts[view])
        for name, _ in names:
            if name not in layouts:
                yield f"pairs.txt: {name} is no view"
            elif name in locks:
                shown.add(name)
                if ("lock-" + name, True) not in drawn:
                    yield f"{layouts[view]}.svg does not draw lock-{name} flat"
                if ("lock-" + name, False) not in art.uses(layouts[name]):
                    yield f"{layouts[name]}.svg does not draw lock-{name} with its nodes"
    for lock in sorted(locks - shown):
        yield f"pairs.txt: no view shows {lock}"


sys.exit("\n".join(faults(pathlib.Path(sys.argv[1]))) or None)
