"""Reading the level files, and the few shapes that everything made from them shares."""

from dataclasses import dataclass
from pathlib import Path


@dataclass
class Cell:
    number: int
    column: int
    row: int
    mark: str


@dataclass
class Level:
    """A named grid of marks. Its rows are listed from the top, but the game counts them from the bottom."""

    name: str
    lines: list[str]

    @property
    def columns(self):
        return len(self.lines[0])

    @property
    def rows(self):
        return len(self.lines)

    def cells(self, marks=None):
        """The cells in the order of their numbers; with `marks`, only those that bear one of them."""
        return [
            Cell(row * self.columns + column + 1, column, row, mark)
            for row, line in enumerate(reversed(self.lines))
            for column, mark in enumerate(line)
            if marks is None or mark in marks
        ]


def read_levels(file: Path):
    """Levels are separated by blank lines; each is its name and then its rows."""
    lines = [line for line in file.read_text(encoding="utf-8").splitlines() if not line.startswith("#")]
    blocks = [block.split() for block in "\n".join(lines).strip().split("\n\n")]
    for name, *rows in blocks:
        if len({len(row) for row in rows}) != 1:
            raise SystemExit(f"{file}: the rows of level {name} differ in length")
    return [Level(name, rows) for name, *rows in blocks]


def svg(width, height, elements):
    return "\n".join([f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">', *elements, "</svg>"])


def table(rows):
    return "\n".join(",".join(map(str, row)) for row in rows)


def number_list(numbers):
    return "|".join(map(str, numbers))
