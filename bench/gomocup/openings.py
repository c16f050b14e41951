"""Openings: a few random stones near the centre, black first, the sides alternating, or a suite
read from a file. A match plays each opening twice, once with either engine as black, so that
neither gains from it."""

import random

# The eight ways of turning and mirroring an offset from the centre.
SYMMETRIES = (
    lambda dx, dy: (dx, dy), lambda dx, dy: (-dx, dy), lambda dx, dy: (dx, -dy), lambda dx, dy: (-dx, -dy),
    lambda dx, dy: (dy, dx), lambda dx, dy: (-dy, dx), lambda dx, dy: (dy, -dx), lambda dx, dy: (-dy, -dx),
)

# Draws that may repeat an earlier opening before the area counts as exhausted.
ATTEMPTS_PER_OPENING = 1000


def parse_stone_range(text):
    """'3' or '2-3': the least and the most stones of an opening."""
    low, _, high = text.partition("-")
    try:
        low, high = int(low), int(high or low)
    except ValueError:
        low = high = 0
    if not 1 <= low <= high <= 5:
        raise ValueError(f"opening stones {text!r}: a number or a range such as 2-3, from 1 to 5")
    return low, high


def shape_key(offsets):
    """The same key for openings that differ only by a turn or a mirror of the board."""
    keys = []
    for turn in SYMMETRIES:
        moved = [turn(dx, dy) for dx, dy in offsets]
        keys.append((tuple(sorted(moved[0::2])), tuple(sorted(moved[1::2]))))
    return min(keys)


def balanced_openings(size, count, seed, stones=(2, 3), radius=2):
    """`count` different openings, each a list of points in the order played, drawn with `seed`
    from the square of `radius` around the centre."""
    centre = size // 2
    if radius < 1 or centre - radius < 0 or centre + radius >= size:
        raise ValueError(f"an opening radius of {radius} does not fit a board of {size}")
    area = [(dx, dy) for dy in range(-radius, radius + 1) for dx in range(-radius, radius + 1)]
    generator = random.Random(seed)
    seen = set()
    openings = []
    misses = 0
    while len(openings) < count:
        offsets = generator.sample(area, generator.randint(*stones))
        key = shape_key(offsets)
        if key in seen:
            misses += 1
            if misses > ATTEMPTS_PER_OPENING * count:
                raise ValueError(f"only {len(openings)} different openings of {stones[0]}-{stones[1]} "
                                 f"stones within {radius} of the centre; widen the area")
            continue
        seen.add(key)
        openings.append([(centre + dx, centre + dy) for dx, dy in offsets])
    return openings


def read_opening_suite(text):
    """The openings of a suite, as offsets from the centre: one opening a line, its stones in the
    order played (black first) as dx,dy pairs separated by spaces; '#' starts a comment."""
    suite = []
    for number, line in enumerate(text.splitlines(), start=1):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        offsets = []
        for word in words:
            dx, comma, dy = word.partition(",")
            try:
                if not comma:
                    raise ValueError
                offsets.append((int(dx), int(dy)))
            except ValueError:
                raise ValueError(f"line {number}: {word!r} is not a stone; write dx,dy from the centre") from None
        if len(set(offsets)) != len(offsets):
            raise ValueError(f"line {number}: a point is played twice")
        suite.append(offsets)
    if not suite:
        raise ValueError("the suite holds no opening")
    return suite


def suite_openings(size, count, suite):
    """The first `count` openings of the suite on a board of `size`."""
    if count > len(suite):
        raise ValueError(f"the suite holds {len(suite)} openings, for at most {2 * len(suite)} games")
    centre = size // 2
    openings = []
    for offsets in suite[:count]:
        points = [(centre + dx, centre + dy) for dx, dy in offsets]
        if not all(0 <= x < size and 0 <= y < size for x, y in points):
            raise ValueError(f"the opening {' '.join(f'{dx},{dy}' for dx, dy in offsets)} "
                             f"does not fit a board of {size}")
        openings.append(points)
    return openings
