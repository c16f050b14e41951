"""The board and what ends a game on it.

Rules are the Gomocup rule numbers: 0 freestyle (five or more wins), 1 exact five (only exactly
five wins, for either side), 4 renju (black wins with exactly five only and may not play a
forbidden point; white wins with five or more). Black's forbidden points under renju:
- an overline, six or more in a row;
- a double four: two or more fours made at once, two fours in one line included;
- a double three: two or more threes made at once, where a three counts only when one more
  black stone, on a point that is not itself forbidden, turns it into a straight four.
A five wins even when the same stone makes a forbidden shape.
"""

FREESTYLE, EXACT_FIVE, RENJU = 0, 1, 4
RULE_NAMES = {FREESTYLE: "freestyle", EXACT_FIVE: "exact five", RENJU: "renju"}

EMPTY, BLACK, WHITE = 0, 1, 2
COLOUR_NAMES = {BLACK: "black", WHITE: "white"}

OVERLINE, DOUBLE_FOUR, DOUBLE_THREE = "overline", "double four", "double three"

DIRECTIONS = ((1, 0), (0, 1), (1, 1), (1, -1))

# How far along a line a four or a three through a stone can reach.
LINE_REACH = 4


def opponent(colour):
    return WHITE if colour == BLACK else BLACK


class Board:
    """A square board of `size` points, x the column and y the row, both from 0."""

    def __init__(self, size):
        self.size = size
        self.stones = 0
        self._cells = [[EMPTY] * size for _ in range(size)]

    @classmethod
    def from_rows(cls, rows, size=None):
        """A board from text rows, 'X' black, 'O' white, anything else empty; a larger `size`
        puts the rows in the middle. Returns the board and the offset of the rows' first point."""
        size = size or max(len(rows), max(len(row) for row in rows))
        board = cls(size)
        offset = ((size - max(len(row) for row in rows)) // 2, (size - len(rows)) // 2)
        for y, row in enumerate(rows):
            for x, mark in enumerate(row):
                if mark in "XO":
                    board.place(x + offset[0], y + offset[1], BLACK if mark == "X" else WHITE)
        return board, offset

    def inside(self, x, y):
        return 0 <= x < self.size and 0 <= y < self.size

    def at(self, x, y):
        return self._cells[y][x]

    def is_empty(self, x, y):
        return self.inside(x, y) and self._cells[y][x] == EMPTY

    def place(self, x, y, colour):
        self._cells[y][x] = colour
        self.stones += 1

    def remove(self, x, y):
        self._cells[y][x] = EMPTY
        self.stones -= 1

    def full(self):
        return self.stones == self.size * self.size


def row_through(board, x, y, dx, dy):
    """The points of the unbroken row of the stone at (x, y) along (dx, dy), that stone included."""
    colour = board.at(x, y)
    row = [(x, y)]
    for sign in (1, -1):
        px, py = x + sign * dx, y + sign * dy
        while board.inside(px, py) and board.at(px, py) == colour:
            row.append((px, py))
            px, py = px + sign * dx, py + sign * dy
    return row


def makes_five(board, x, y, rule):
    """Whether the stone at (x, y) stands in a winning row under `rule`."""
    colour = board.at(x, y)
    lengths = [len(row_through(board, x, y, dx, dy)) for dx, dy in DIRECTIONS]
    if rule == FREESTYLE or (rule == RENJU and colour == WHITE):
        return max(lengths) >= 5
    return 5 in lengths


def _points_along(board, x, y, dx, dy):
    """The empty points on the line through (x, y) within LINE_REACH of it."""
    points = []
    for k in range(-LINE_REACH, LINE_REACH + 1):
        px, py = x + k * dx, y + k * dy
        if k != 0 and board.is_empty(px, py):
            points.append((px, py))
    return points


def _fours_through(board, x, y, dx, dy):
    """Black's fours along (dx, dy) that hold the black stone at (x, y): a map from the four
    stones of each four to the points that make them exactly five."""
    fours = {}
    for cx, cy in _points_along(board, x, y, dx, dy):
        board.place(cx, cy, BLACK)
        row = row_through(board, cx, cy, dx, dy)
        board.remove(cx, cy)
        if len(row) == 5 and (x, y) in row:
            four = frozenset(row) - {(cx, cy)}
            fours.setdefault(four, set()).add((cx, cy))
    return fours


def _makes_straight_four(board, x, y, dx, dy, qx, qy):
    """Whether the black stones at (x, y) and (qx, qy) are both in a straight four along (dx, dy):
    four stones that become exactly five at either of two points."""
    return any(len(ends) >= 2 and (qx, qy) in four
               for four, ends in _fours_through(board, x, y, dx, dy).items())


def _makes_three(board, x, y, dx, dy):
    """Whether the black stone at (x, y) is in a three along (dx, dy): a further black stone on a
    point that is not forbidden makes a straight four with it."""
    for qx, qy in _points_along(board, x, y, dx, dy):
        board.place(qx, qy, BLACK)
        straight = _makes_straight_four(board, x, y, dx, dy, qx, qy)
        board.remove(qx, qy)
        if straight and forbidden_shape(board, qx, qy) is None:
            return True
    return False


def forbidden_shape(board, x, y):
    """What a black stone on the empty point (x, y) would make that renju forbids: OVERLINE,
    DOUBLE_FOUR, DOUBLE_THREE, or None when the point is allowed (a five always is)."""
    board.place(x, y, BLACK)
    try:
        lengths = [len(row_through(board, x, y, dx, dy)) for dx, dy in DIRECTIONS]
        if 5 in lengths:
            return None
        if max(lengths) > 5:
            return OVERLINE
        fours = [len(_fours_through(board, x, y, dx, dy)) for dx, dy in DIRECTIONS]
        if sum(fours) >= 2:
            return DOUBLE_FOUR
        # A line that holds a four is a four, not also a three.
        threes = sum(1 for (dx, dy), four_count in zip(DIRECTIONS, fours)
                     if four_count == 0 and _makes_three(board, x, y, dx, dy))
        return DOUBLE_THREE if threes >= 2 else None
    finally:
        board.remove(x, y)


class Verdict:
    """What a legal point did: ended the game with a win, was forbidden, or neither."""
    PLAYED, FIVE, FORBIDDEN = "played", "five", "forbidden"

    def __init__(self, kind, shape=None):
        self.kind = kind
        self.shape = shape


def play_move(board, x, y, colour, rule):
    """Places `colour` on the empty point (x, y) and judges it. A forbidden black stone is placed
    too, so that the record shows it."""
    shape = forbidden_shape(board, x, y) if rule == RENJU and colour == BLACK else None
    board.place(x, y, colour)
    if shape:
        return Verdict(Verdict.FORBIDDEN, shape)
    if makes_five(board, x, y, rule):
        return Verdict(Verdict.FIVE)
    return Verdict(Verdict.PLAYED)
