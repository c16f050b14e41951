"""Balanced openings: a few random stones near the centre, black first, the sides alternating.
A match plays each opening twice, once with either engine as black, so that neither gains from it."""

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
