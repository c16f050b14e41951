"""Reads the board of the game window from a screenshot.

Point (x, y), 1 <= x, y <= 17, lies on the crossing of grid lines x - 1 and y - 1; a stone is a
grey disc 21 pixels across centred there. A point is read at twelve pixels around its crossing,
off the grid lines and inside the disc: where all of them are neutral grey a stone lies there,
and the stone's body tells black from white. Everything else shows what lies beneath the board.
"""

from xsession import CELL, FIRST_LINE

EMPTY, BLACK, WHITE = ".", "X", "O"

# Pixels around a crossing, off both lines (a line and its shadow cover offsets 0 and 1).
SAMPLES = [(dx, dy) for dx in (-5, 5) for dy in (-5, 5)] + \
          [(dx, dy) for dx in (-6, 6) for dy in (-4, 4)] + \
          [(dx, dy) for dx in (-4, 4) for dy in (-6, 6)]
BODY_SAMPLE = (5, 5)  # away from the highlight at the upper left


def crossing(x, y):
    """Window coordinates of the crossing of point (x, y)."""
    return FIRST_LINE + CELL * (x - 1), FIRST_LINE + CELL * (y - 1)


def is_grey(colour, spread=12):
    return max(colour) - min(colour) <= spread


def read_point(shot, origin, x, y):
    cx, cy = crossing(x, y)
    ox, oy = origin
    samples = [shot.pixel(ox + cx + dx, oy + cy + dy) for dx, dy in SAMPLES]
    if not all(is_grey(colour) for colour in samples):
        return EMPTY
    body = sum(shot.pixel(ox + cx + BODY_SAMPLE[0], oy + cy + BODY_SAMPLE[1])) / 3
    # Black stones have a body of 24 (128 while the last stone blinks dimmed), white ones 226 (204).
    if body <= 160:
        return BLACK
    if body >= 185:
        return WHITE
    raise AssertionError(f"point ({x}, {y}) shows a grey disc of brightness {body:.0f}")


def read_board(shot, origin):
    """The whole board as a dict {(x, y): BLACK or WHITE} of its stones."""
    stones = {}
    for y in range(1, 18):
        for x in range(1, 18):
            look = read_point(shot, origin, x, y)
            if look != EMPTY:
                stones[(x, y)] = look
    return stones


def grid_colours(shot, origin):
    """The colours of the 17 grid lines each way and of their shadows, read between the crossings.

    Returns (line colours, shadow colours) as two sets; a single colour each on a clean grid.
    """
    ox, oy = origin
    lines, shadows = set(), set()
    for k in range(17):
        line = FIRST_LINE + CELL * k
        for m in range(16):
            between = FIRST_LINE + CELL * m + CELL // 2
            lines.add(shot.pixel(ox + line, oy + between))  # vertical line k
            lines.add(shot.pixel(ox + between, oy + line))  # horizontal line k
            shadows.add(shot.pixel(ox + line + 1, oy + between))
            shadows.add(shot.pixel(ox + between, oy + line + 1))
    return lines, shadows


def see_through(shot, origin, points=None):
    """The colours in the middle of the board's cells, which show what lies beneath the board."""
    ox, oy = origin
    colours = {}
    for m in range(16):
        for k in range(16):
            if points is not None and (k, m) not in points:
                continue
            x = FIRST_LINE + CELL * k + CELL // 2
            y = FIRST_LINE + CELL * m + CELL // 2
            colours[(k, m)] = shot.pixel(ox + x, oy + y)
    return colours


def describe(stones):
    rows = []
    for y in range(1, 18):
        rows.append("".join(stones.get((x, y), EMPTY) for x in range(1, 18)))
    return "\n".join(rows)
