#!/usr/bin/env python3
"""A short ladder of the computer's levels: each level plays the one below it through two
pbrain-gobang processes, from a few balanced openings, each opening once with either colour.

usage: ladder.py PBRAIN [--size 17] [--turn-ms 200] [--levels a,b,c] [--openings N]

Prints one line per game and the score of every pair (a win 1, a draw 1/2).
"""

import argparse
import os
import selectors
import subprocess
import sys
import time

VERBOSE = os.environ.get("LADDER_VERBOSE") == "1"

# Stones in the order played, as offsets from the centre: black, white, black. Black's second
# stone stands apart from the fight, which makes up for black's first move: with these
# openings the stronger side tends to win with either colour.
OPENINGS = [
    [(0, 0), (1, 1), (4, -3)],
    [(0, 0), (1, 0), (-3, 4)],
    [(0, 0), (0, 1), (4, 4)],
    [(0, 0), (1, 1), (-4, 0)],
    [(0, 0), (-1, 1), (4, 3)],
    [(0, 0), (1, 0), (0, -4)],
]


class Engine:
    def __init__(self, program, level, size, turn_ms):
        self.level = level
        self.process = subprocess.Popen([program, "--level", level], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, bufsize=1)
        self.pending = b""
        self.selector = selectors.DefaultSelector()
        self.selector.register(self.process.stdout, selectors.EVENT_READ)
        self.turn_ms = turn_ms
        self.slowest_ms = 0.0
        self.send(f"START {size}")
        self.expect_ok()
        self.send(f"INFO timeout_turn {turn_ms}")
        self.send("INFO timeout_match 0")
        self.send("INFO rule 0")

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def read(self, seconds):
        deadline = time.monotonic() + seconds
        while True:
            while b"\n" in self.pending:
                raw, self.pending = self.pending.split(b"\n", 1)
                line = raw.decode().strip()
                if line.startswith("MESSAGE") and VERBOSE:
                    print(f"    {self.level}: {line}", file=sys.stderr)
                if line and not line.startswith("MESSAGE") and not line.startswith("DEBUG"):
                    if VERBOSE:
                        print(f"    {self.level}: {line}", file=sys.stderr)
                    return line
            left = deadline - time.monotonic()
            if left <= 0 or not self.selector.select(left):
                raise TimeoutError(f"{self.level} did not answer")
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                raise EOFError(f"{self.level} ended")
            self.pending += chunk

    def expect_ok(self):
        answer = self.read(5)
        if answer != "OK":
            raise RuntimeError(f"{self.level} answered {answer!r}")

    def move(self, command_lines):
        started = time.monotonic()
        for line in command_lines:
            self.send(line)
        answer = self.read(max(5.0, self.turn_ms / 1000 * 5))
        self.slowest_ms = max(self.slowest_ms, (time.monotonic() - started) * 1000)
        x, y = (int(v) for v in answer.split(","))
        return x, y

    def close(self):
        try:
            self.send("END")
            self.process.wait(timeout=5)
        except Exception:
            self.process.kill()


def five(board, size, x, y):
    colour = board[y][x]
    for dx, dy in ((1, 0), (0, 1), (1, 1), (1, -1)):
        run = 1
        for sign in (1, -1):
            px, py = x + sign * dx, y + sign * dy
            while 0 <= px < size and 0 <= py < size and board[py][px] == colour:
                run += 1
                px, py = px + sign * dx, py + sign * dy
        if run >= 5:
            return True
    return False


def play(program, black_level, white_level, opening, size, turn_ms):
    """Returns 1 when black wins, 0 when white wins, 0.5 for a draw, and the move count."""
    centre = size // 2
    stones = [(centre + dx, centre + dy) for dx, dy in opening]
    board = [[0] * size for _ in range(size)]
    for i, (x, y) in enumerate(stones):
        board[y][x] = 1 if i % 2 == 0 else 2
    engines = [Engine(program, black_level, size, turn_ms), Engine(program, white_level, size, turn_ms)]
    try:
        to_move = len(stones) % 2
        first = engines[to_move]
        lines = ["BOARD"]
        for i, (x, y) in enumerate(stones):
            lines.append(f"{x},{y},{1 if i % 2 == to_move else 2}")
        lines.append("DONE")
        move = first.move(lines)
        other_started = False
        count = len(stones)
        while True:
            x, y = move
            if not (0 <= x < size and 0 <= y < size) or board[y][x] != 0:
                print(f"  illegal move {move} by {engines[to_move].level}", file=sys.stderr)
                return (0 if to_move == 0 else 1), count
            board[y][x] = to_move + 1
            count += 1
            if five(board, size, x, y):
                return (1 if to_move == 0 else 0), count
            if count == size * size:
                return 0.5, count
            to_move = 1 - to_move
            engine = engines[to_move]
            if engine is not first and not other_started:
                other_started = True
                lines = ["BOARD"]
                for py in range(size):
                    for px in range(size):
                        if board[py][px]:
                            lines.append(f"{px},{py},{1 if board[py][px] == to_move + 1 else 2}")
                lines.append("DONE")
                move = engine.move(lines)
            else:
                move = engine.move([f"TURN {x},{y}"])
    finally:
        slowest = [e.slowest_ms for e in engines]
        for engine in engines:
            engine.close()
        play.slowest = max(getattr(play, "slowest", 0), *slowest)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--size", type=int, default=17)
    parser.add_argument("--turn-ms", type=int, default=200)
    parser.add_argument("--levels", default=None, help="comma-separated, weakest first")
    parser.add_argument("--openings", type=int, default=len(OPENINGS))
    args = parser.parse_args()

    if args.levels:
        levels = args.levels.split(",")
    else:
        listing = subprocess.run([args.program, "--list-levels"], capture_output=True, text=True, check=True)
        levels = [line.split()[0] for line in listing.stdout.splitlines() if line.strip()]
    openings = OPENINGS[: args.openings]
    summary = []
    for lower, upper in zip(levels, levels[1:]):
        score = 0.0
        games = 0
        for opening in openings:
            for upper_black in (True, False):
                black, white = (upper, lower) if upper_black else (lower, upper)
                result, moves = play(args.program, black, white, opening, args.size, args.turn_ms)
                upper_score = result if upper_black else 1 - result
                score += upper_score
                games += 1
                print(f"{black:>8} (black) - {white:<8} (white) opening {opening}: "
                      f"{ {1: '1-0', 0: '0-1', 0.5: '1/2'}[result] } in {moves} stones", flush=True)
        summary.append((upper, lower, score, games))
    print()
    for upper, lower, score, games in summary:
        print(f"{upper} vs {lower}: {score:g}/{games} for {upper}")
    print(f"slowest answer: {getattr(play, 'slowest', 0):.0f} ms (limit {args.turn_ms} ms)")


if __name__ == "__main__":
    main()
