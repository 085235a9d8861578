"""Writes the hint table of every language from one source, whose header describes its format.

Usage: make_hints.py SOURCE OUTPUT_DIRECTORY
"""

import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

FIRST_ID = 3000
LANGUAGES = {"ja": "Japanese", "en": "English", "ko": "Korean", "sc": "Simplified", "tc": "Traditional"}

ITEM_IDS = range(1001, 2000)
CONDITION_IDS = range(2001, FIRST_ID)
# The source's word for a test -> its "conditionKey" and the ids it applies to.
TESTS = {"got": ("isGet", ITEM_IDS), "used": ("isUse", ITEM_IDS), "done": ("isComplate", CONDITION_IDS)}

HEADING = re.compile(r"\[.+\](?: id (?P<id>\d+))?(?P<once> once)? until (?P<tests>.+)")
TEST = re.compile(rf"({'|'.join(TESTS)}) (\d+)")
# The hint card turns these into commas and paragraph breaks.
MARKERS = re.compile("[#%％]")


class SourceError(Exception):
    """A mistake in the source."""


@dataclass
class Hint:
    """One row of the tables. It is passed once any of its (id, key) conditions holds."""

    id: int
    conditions: list
    texts: dict = field(default_factory=dict)


def parse_test(test):
    match = TEST.fullmatch(test)
    if not match:
        raise SourceError(f'cannot read "{test}"')
    key, ids = TESTS[match[1]]
    if int(match[2]) not in ids:
        raise SourceError(f'"{match[1]}" does not apply to {match[2]}')
    return match[2], key


def parse_heading(line, hint_id):
    match = HEADING.fullmatch(line)
    if not match:
        raise SourceError("expected [Title] until ...")
    if match["id"] and int(match["id"]) != hint_id:
        raise SourceError(f"this hint must be number {match['id']} but comes as {hint_id}")
    conditions = [parse_test(test) for test in match["tests"].split(" or ")]
    if match["once"]:
        conditions.append((str(hint_id), "isOpen"))
    return Hint(hint_id, conditions)


def add_text(hint, line):
    language, _, text = line.partition(" ")
    if language not in LANGUAGES or language in hint.texts or not text:
        raise SourceError(f"expected one text each for {', '.join(LANGUAGES)}")
    if MARKERS.search(text):
        raise SourceError("a text cannot hold # or %")
    hint.texts[language] = text


def read_hints(source):
    hints = []
    for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
        try:
            if not line or line.startswith("#"):
                continue
            if line.startswith("[") or not hints:
                hints.append(parse_heading(line, FIRST_ID + len(hints)))
            else:
                add_text(hints[-1], line)
        except SourceError as error:
            sys.exit(f"{source}:{number}: {error}")
    for hint in hints:
        if missing := [language for language in LANGUAGES if language not in hint.texts]:
            sys.exit(f"{source}: hint {hint.id} has no text for {', '.join(missing)}")
    return hints


def table(hints, language):
    rows = ["id,text,conditionId,conditionKey,isOpen"]
    for hint in hints:
        ids, keys = zip(*hint.conditions)
        text = hint.texts[language].replace(",", "#")
        rows.append(f"{hint.id},{text},{'|'.join(ids)},{'|'.join(keys)},0")
    # The game would read a final line break as one more, empty row.
    return "\n".join(rows)


def main(source, output):
    hints = read_hints(source)
    output.mkdir(parents=True, exist_ok=True)
    for language, key in LANGUAGES.items():
        (output / f"Hint_{key}_fix.csv").write_bytes(table(hints, language).encode("utf-8"))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
