"""The layouts and the hint table of the ice-slide puzzle."""

from levels import number_list, svg, table

BOARD = 666


def cell_size(level):
    """Even, so that the centre of every cell is a whole number."""
    return BOARD // level.columns // 2 * 2


def node(level, cell, name, content=""):
    size = cell_size(level)
    x, y = (cell.column + 0.5) * size, BOARD - (cell.row + 0.5) * size
    place = f'data-box="{-size / 2} {-size / 2} {size} {size}" transform="translate({x} {y})"'
    return f'<g data-node="{name}" data-tag="{cell.number}" {place}>{content}</g>'


def grid(level):
    size = cell_size(level)
    lines = "".join(f"M{i * size} 8V{BOARD - 8}M8 {BOARD - i * size}H{BOARD - 8}" for i in range(1, level.columns))
    return f'<path d="{lines}" stroke="#fff" stroke-width="3" opacity=".55"/>'


def layout(level):
    [skater], [goal] = level.cells("S"), level.cells("G")
    hole = f'<use href="#game-hole" transform="scale({cell_size(level) / 100})"/>'
    holes = [node(level, cell, f"obj{number}", hole) for number, cell in enumerate(level.cells("O"), 1)]
    board = f'<g data-node="base" data-box="0 0 {BOARD} {BOARD}">'
    figures = [node(level, goal, "goal"), node(level, skater, "santa")]
    return svg(BOARD, BOARD, [board, grid(level), *holes, *figures, "</g>"])


def hint(level):
    """The hint's stones, in the order in which the skater passes them."""
    trail, left = level.cells("S"), level.cells("*")
    while left:
        trail.append(min(left, key=lambda cell: abs(cell.column - trail[-1].column) + abs(cell.row - trail[-1].row)))
        left.remove(trail[-1])
    return number_list(cell.number for cell in trail[1:])


def files(levels):
    hints = table([["id", *(level.name for level in levels)], [1, *map(hint, levels)]])
    return {"Skate_hint.csv": hints, **{f"SkateGame{level.name}.svg": layout(level) for level in levels}}
