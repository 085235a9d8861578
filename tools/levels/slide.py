"""The tiles and the two tables of the slide puzzle."""

import random

from levels import number_list, svg, table

PICTURE = 540
SIDES = range(3, 8)


def tile(side, number):
    level, size = side - 2, PICTURE / side
    row, column = divmod(number - 1, side)
    x, y = column * size, row * size
    return (
        f'<g data-picture="{level}-{number}.jpg" data-box="{x:g} {y:g} {size:g} {size:g}">'
        f'<rect x="-9" y="-9" width="{PICTURE + 18}" height="{PICTURE + 18}"/><use href="#game-picture-{level}"/>'
        f'<use href="#game-tile-bevel" transform="translate({x:g} {y:g}) scale({size / 100:g})"/></g>'
    )


def shuffled(side, finished_rows, seed):
    """Walks the blank about below the finished rows, so that the board can always be solved."""
    chance = random.Random(seed)
    tiles = list(range(1, side * side + 1))
    first = finished_rows * side
    blank, previous, moves = len(tiles) - 1, None, 0
    while moves < (side - 1) ** 2 * (len(tiles) - first) // 2 or tiles[first] == first + 1:
        row, column = divmod(blank, side)
        near = [(row - 1, column), (row + 1, column), (row, column - 1), (row, column + 1)]
        places = [r * side + c for r, c in near if finished_rows <= r < side and 0 <= c < side]
        places = [place for place in places if place != previous]
        place = places[int(chance.random() * len(places))]
        tiles[blank], tiles[place] = tiles[place], tiles[blank]
        previous, blank, moves = blank, place, moves + 1
    return tiles


def hint(side, finished_rows):
    if finished_rows < side - 1:
        return shuffled(side, finished_rows, seed=side)
    # Within the last row the blank can only have moved left.
    tiles = list(range(1, side * side))
    return [*tiles[: side * (side - 1)], side * side, *tiles[side * (side - 1) :]]


def arrangements(rows, arrangement):
    header = ["id", *(side * side for side in SIDES)]
    return table([header, *([row, *(number_list(arrangement(side, row)) for side in SIDES)] for row in rows)])


def files():
    tiles = [tile(side, number) for side in SIDES for number in range(1, side * side + 1)]
    return {
        "SlideTiles.svg": svg(PICTURE, PICTURE, ["<defs>", *tiles, "</defs>"]),
        "Puzzle_random.csv": arrangements(range(1, 4), lambda side, row: shuffled(side, 0, seed=row)),
        "Puzzle_hint.csv": arrangements(range(1, 7), hint),
    }
