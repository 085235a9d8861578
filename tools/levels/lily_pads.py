"""The layouts of the lily-pad puzzle."""

from levels import svg

CELL = 100
FROGS = "^>v<"
LOOKS = {
    "o": 'href="#game-pad" data-rotation="90" data-flags="touch"',
    "~": 'href="#game-pad" data-opacity="0" data-flags="hidden"',
    "G": 'href="#game-pad-goal" data-tag="1"',
    **dict.fromkeys(FROGS, 'href="#game-pad-start" data-tag="0"'),
}


def node(level, cell, name, look):
    x, y = (cell.column + 0.5) * CELL, (level.rows - cell.row - 0.5) * CELL
    return f'<use data-node="{name}" {look} data-box="-50 -50 100 100" transform="translate({x} {y})"/>'


def layout(level):
    [start] = level.cells(FROGS)
    frog = f'href="#game-frog" data-flags="touch" data-rotation="{90 * FROGS.index(start.mark)}"'
    cells = [node(level, cell, cell.number, LOOKS[cell.mark]) for cell in level.cells()]
    return svg(level.columns * CELL, level.rows * CELL, [*cells, node(level, start, "kaeru", frog)])


def files(levels):
    return {f"FrogGame{level.name}.svg": layout(level) for level in levels}
