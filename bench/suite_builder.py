#!/usr/bin/env python3
"""Builds a suite of openings for match.py --openings: random openings near the centre, kept when
pbrain-gobang's own search scores them close to even for the side to move.

usage: suite_builder.py PBRAIN [--size 17] [--rule 0] [--stones 5] [--radius 2] [--candidates 100]
                        [--seed 1] [--turn-ms 1000] [--within 150]

Each candidate is searched for --turn-ms from the position after its stones, and kept when the
score of the engine's last MESSAGE line ("MESSAGE depth D eval E ...") lies within --within of 0.
Prints the suite: a comment with the command's conditions, then each opening kept, with its score
as a comment. The suite is only as even as the engine judges; a stronger engine's judgement makes
a better one. Exit status: 0 with a suite, 1 when no candidate was kept or the engine cannot
play, 2 for wrong arguments.
"""

import argparse
import re
import shlex
import subprocess
import sys

from gomocup.game import board_lines
from gomocup.openings import balanced_openings
from gomocup.rules import BLACK, RULE_NAMES, WHITE
from match import rule_number

SCORE_LINE = re.compile(r"^MESSAGE depth (-?\d+) eval (-?\d+)")
# Beyond the search's own time: the engine's start-up and reading the board.
START_UP_SECONDS = 10


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", help="the pbrain-gobang program")
    parser.add_argument("--size", type=int, default=17, help="board size (default 17)")
    parser.add_argument("--rule", type=rule_number, default=0, help="0 freestyle, 1 exact five, 4 renju (default 0)")
    parser.add_argument("--stones", type=int, default=5, help="stones of each opening (default 5)")
    parser.add_argument("--radius", type=int, default=2, help="how far from the centre they lie (default 2)")
    parser.add_argument("--candidates", type=int, default=100, help="openings to score (default 100)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the candidates (default 1)")
    parser.add_argument("--turn-ms", type=int, default=1000, help="the search's time for each (default 1000)")
    parser.add_argument("--within", type=int, default=150,
                        help="keep an opening whose score is at most this far from 0 (default 150)")
    args = parser.parse_args(argv)
    if not 1 <= args.stones <= 5 or args.candidates < 1 or args.turn_ms < 1 or args.within < 0:
        parser.error("--stones from 1 to 5; --candidates and --turn-ms at least 1; --within at least 0")
    return args


def score_of(program, size, rule, opening, turn_ms):
    """The engine's score of the position after the opening, for the side to move; None when it
    printed none, or answered a forced move without searching (depth 0, eval 0)."""
    mover = BLACK if len(opening) % 2 == 0 else WHITE
    # The end of the input closes the conversation once the engine has answered; an END sent
    # with the board would stop its search before the answer.
    conversation = [f"START {size}", f"INFO rule {rule}", f"INFO timeout_turn {turn_ms}",
                    *board_lines(opening, mover)]
    finished = subprocess.run(shlex.split(program), input="\n".join(conversation) + "\n", capture_output=True,
                              text=True, timeout=turn_ms / 1000 + START_UP_SECONDS)
    scores = [(int(found.group(1)), int(found.group(2)))
              for found in map(SCORE_LINE.match, finished.stdout.splitlines()) if found]
    if not scores or scores[-1] == (0, 0):
        return None
    return scores[-1][1]


def main(argv=None):
    args = parse_arguments(argv)
    try:
        candidates = balanced_openings(args.size, args.candidates, args.seed, (args.stones, args.stones), args.radius)
    except ValueError as error:
        print(f"{sys.argv[0]}: {error}", file=sys.stderr)
        return 2
    centre = args.size // 2
    print(f"# {args.stones} stones within {args.radius} of the centre on {args.size}x{args.size} "
          f"{RULE_NAMES[args.rule]}, seed {args.seed}: the openings of {args.candidates} that a {args.turn_ms} ms "
          f"search scores within {args.within} of even, each with its score for the side to move")
    kept = 0
    for opening in candidates:
        stones = " ".join(f"{x - centre},{y - centre}" for x, y in opening)
        try:
            score = score_of(args.program, args.size, args.rule, opening, args.turn_ms)
        except (OSError, subprocess.TimeoutExpired) as error:
            print(f"{sys.argv[0]}: {error}", file=sys.stderr)
            return 1
        if score is None:
            print(f"{sys.argv[0]}: left out {stones}: no score, or a forced move", file=sys.stderr)
        elif abs(score) <= args.within:
            print(f"{stones}  # {score:+d}", flush=True)
            kept += 1
    if kept == 0:
        print(f"{sys.argv[0]}: none of the {args.candidates} openings scored within {args.within}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
