#!/usr/bin/env python3
"""Takes the picture of the window that the README shows.

The program (the release build's by default) runs on an Xvfb of its own with a short game record
opened from its command line; once the board shows the record's stones, ImageMagick's `import`
takes the screen and keeps the window's part of it as a PNG file without time stamps.

    tools/screenshot.py [--program PROGRAM] [--output docs/images/window.png]
"""

import argparse
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

import board  # noqa: E402  (the end-to-end tests' board reader)
from xsession import XSession, wait_until  # noqa: E402

# A game under way, black to move: (column, row) points from the top left, black first.
GAME = [(8, 8), (9, 9), (9, 7), (7, 9), (10, 6), (11, 5), (8, 9), (10, 8), (7, 7), (6, 6), (8, 6), (9, 6)]


def sgf(points):
    letters = "abcdefghijklmnopqrs"
    moves = "".join(f";{'BW'[i % 2]}[{letters[x - 1]}{letters[y - 1]}]" for i, (x, y) in enumerate(points))
    return f"(;FF[4]GM[4]SZ[17]{moves})"


def last_stone_bright(shot, origin):
    cx, cy = board.crossing(*GAME[-1])
    body = sum(shot.pixel(origin[0] + cx + board.BODY_SAMPLE[0], origin[1] + cy + board.BODY_SAMPLE[1])) / 3
    # A white stone's body is 226, 204 while it blinks dimmed; a black one's 24, or 128.
    return body >= 215 if len(GAME) % 2 == 0 else body <= 60


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "release", "bin", "gobang"))
    parser.add_argument("--output", default=os.path.join(ROOT, "docs", "images", "window.png"))
    args = parser.parse_args()
    if not os.access(args.program, os.X_OK):
        sys.exit(f"no program at {args.program}: build the release first (./gobang.sh run)")

    with XSession() as session:
        record = os.path.join(session.scratch, "game.sgf")
        with open(record, "w", encoding="ascii") as out:
            out.write(sgf(GAME))
        game = session.launch(os.path.abspath(args.program), args=[record])
        [window] = session.wait_for_windows(game.pid, 1)
        x, y, width, height = window.geometry()
        window.focus()
        expected = {point: board.BLACK if i % 2 == 0 else board.WHITE for i, point in enumerate(GAME)}
        wait_until(lambda: board.read_board(session.screenshot(), (x, y)) == expected, 20, "the record's stones")
        # The pointer rests off the window; the picture is taken as the blinking last stone shows
        # at full brightness.
        session.move_mouse(session.width - 1, session.height - 1)
        wait_until(lambda: last_stone_bright(session.screenshot(), (x, y)), 10, "the last stone at full brightness")
        os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
        subprocess.run(["import", "-display", session.display, "-window", "root",
                        "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-strip", args.output],
                       env=session.env, check=True, timeout=30)
    print(f"wrote {args.output} ({width} x {height})")


if __name__ == "__main__":
    main()
