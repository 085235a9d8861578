"""The layouts, with their clues, and the tables of the picture-logic puzzle."""

from levels import svg, table

COLOURS = {
    "k": "585470", "r": "E84A3C", "y": "FFD23C", "w": "FFFFFF", "b": "5A8CE0",
    "g": "6CBC5C", "o": "FF8C3C", "p": "FFA0C4", "t": "A8703C",
}  # fmt: skip
FRAME = 640
PAWN = 114
# Where the game puts the lower-left pawn, and how it scales the pawn, on a board of each size.
GRIDS = {6: (69, 62, 0.63), 10: (66, 56, 0.385)}
CLUE_DEPTH = 92
CLUE_STEP = 29


def runs(marks):
    return [len(run) for run in "".join(marks).split(".") if run] or [0]


def number(value, x, y):
    digits = str(value)
    return "".join(
        f'<use href="#digit-{digit}" transform="translate({x + 16 * (i - (len(digits) - 1) / 2):g} {y:g}) scale(.38)"/>'
        for i, digit in enumerate(digits)
    )


def slip(x, y, width, height, index):
    fill = ("#fff8e4", "#f3e2bc")[index % 2]
    return f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="7" fill="{fill}" stroke="#b48a50"/>'


class Sheet:
    """A picture's grid, with the row clues to its right and the column clues above it."""

    def __init__(self, picture):
        self.picture = picture
        self.left, bottom, self.scale = GRIDS[picture.columns]
        self.pitch = PAWN * self.scale
        self.side = self.pitch * picture.columns
        self.top = FRAME - bottom - self.side

    def grid(self):
        steps = [i * self.pitch for i in range(1, self.picture.columns)]
        lines = "".join(f"M{step:g} 0v{self.side:g}M0 {step:g}h{self.side:g}" for step in steps)
        middle = f"M{self.side / 2:g} 0v{self.side:g}M0 {self.side / 2:g}h{self.side:g}"
        return (
            f'<g transform="translate({self.left} {self.top:g})" stroke="#4a3226">'
            f'<rect width="{self.side:g}" height="{self.side:g}" fill="#7a4a2b" fill-opacity=".2" stroke-width="3.5"/>'
            f'<path d="{lines}" stroke-width="1.5"/><path d="{middle}" stroke-width="3"/></g>'
        )

    def row_clues(self):
        x = self.left + self.side + 5
        for index, line in enumerate(self.picture.lines):
            y = self.top + index * self.pitch
            yield slip(x, y + 2, CLUE_DEPTH - 4, self.pitch - 4, index)
            for place, run in enumerate(runs(line)):
                left = x + place * CLUE_STEP
                yield number(run, left + (15 if run < 10 else 24), y + self.pitch / 2)
                if place > 0:
                    yield f'<path d="M{left:g} {y + 8:g}v{self.pitch - 16:g}" stroke="#b48a50" stroke-width="2"/>'

    def column_clues(self):
        y = self.top - 5
        for index, line in enumerate(zip(*self.picture.lines)):
            x = self.left + index * self.pitch
            yield slip(x + 2, y - CLUE_DEPTH, self.pitch - 4, CLUE_DEPTH, index)
            for place, run in enumerate(reversed(runs(line))):
                yield number(run, x + self.pitch / 2, y - 17 - place * CLUE_STEP)

    def layout(self):
        return svg(FRAME, FRAME, [
            '<g data-node="back"/><g data-node="board"/>',
            f'<g data-node="sample" data-box="0 0 {PAWN} {PAWN}" data-scale="{self.scale}"/>',
            self.grid(),
            '<g data-node="w1" color="#3b2a2a">', *self.row_clues(), "</g>",
            '<g data-node="w2" color="#3b2a2a">', *self.column_clues(), "</g>",
        ])  # fmt: skip


def cell_row(cell):
    colour = COLOURS[cell.mark.lower()] if cell.mark != "." else 0
    return [cell.number, 0, int(cell.mark.isupper()), int(cell.mark != "."), colour]


def files(pictures):
    made = {}
    for picture in pictures:
        made[f"_{picture.name}.svg"] = Sheet(picture).layout()
        made[f"_{picture.name}.csv"] = table([["id", "data", "fixed", "flg", "color"], *map(cell_row, picture.cells())])
    return made
