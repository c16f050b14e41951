#!/usr/bin/env python3
"""Builds a suite of openings for match.py --openings: random openings near the centre, kept when
an engine's search (pbrain-gobang's, or another's that tells its score) scores them close to even
for the side to move.

usage: suite_builder.py ENGINE [--size 17] [--rule 0] [--stones 5] [--radius 2] [--candidates 100]
                        [--seed 1] [--turn-ms 1000] [--within 150] [--even-at 0]

ENGINE is a command line. Each candidate is searched for --turn-ms from the position after its
stones, and kept when the score of the engine's last MESSAGE line that tells one lies within
--within of 0. Two forms are read: pbrain-gobang's "MESSAGE depth D eval E ...", and "MESSAGE
Depth D-S | Eval E | ..." as Rapfi prints it, where a won or lost position reads "Eval +M9" or
"Eval -M9" and is left out. An engine's score may not be even where its play is: --even-at
puts the even point, from black's side, where the engine's own games show it (a position is then
kept when black's score lies within --within of it). Prints the suite: a comment with the
command's conditions, then each opening kept, with its score for the side to move as a comment. The suite is only as even as the engine judges; a
stronger engine's judgement makes a better one. Exit status: 0 with a suite, 1 when no candidate
was kept or the engine cannot play, 2 for wrong arguments.
"""

import argparse
import re
import sys

from gomocup.engine import EngineError, EngineProcess, EngineSetup
from gomocup.game import board_lines
from gomocup.openings import balanced_openings
from gomocup.rules import BLACK, RULE_NAMES, WHITE
from match import rule_number

# A score line: its depth and its score, or M and the moves to a five.
SCORE_LINES = (re.compile(r"^MESSAGE depth (-?\d+) eval (-?\d+)"),
               re.compile(r"^MESSAGE Depth (\d+)-\d+ \| Eval ([-+]?M?\d+)"))
# Beyond the search's own time: the engine's start-up and reading the board.
START_UP_MS = 10000


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", help="the engine's command line, e.g. the pbrain-gobang program")
    parser.add_argument("--size", type=int, default=17, help="board size (default 17)")
    parser.add_argument("--rule", type=rule_number, default=0, help="0 freestyle, 1 exact five, 4 renju (default 0)")
    parser.add_argument("--stones", type=int, default=5, help="stones of each opening (default 5)")
    parser.add_argument("--radius", type=int, default=2, help="how far from the centre they lie (default 2)")
    parser.add_argument("--candidates", type=int, default=100, help="openings to score (default 100)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the candidates (default 1)")
    parser.add_argument("--turn-ms", type=int, default=1000, help="the search's time for each (default 1000)")
    parser.add_argument("--within", type=int, default=150,
                        help="keep an opening whose score is at most this far from even (default 150)")
    parser.add_argument("--even-at", type=int, default=0, metavar="SCORE",
                        help="the engine's score, from black's side, of a position that its play finds even "
                             "(default 0)")
    args = parser.parse_args(argv)
    if not 1 <= args.stones <= 5 or args.candidates < 1 or args.turn_ms < 1 or args.within < 0:
        parser.error("--stones from 1 to 5; --candidates and --turn-ms at least 1; --within at least 0")
    return args


def last_score(messages):
    """The score of the last line that tells one; None when none does, when the engine answered a
    forced move without searching (depth 0, eval 0), or when the score is a won or lost game."""
    scores = [(found.group(1), found.group(2)) for line in messages for pattern in SCORE_LINES
              for found in [pattern.match(line)] if found]
    if not scores or scores[-1] == ("0", "0") or "M" in scores[-1][1]:
        return None
    return int(scores[-1][1])


def score_of(program, size, rule, opening, turn_ms):
    """The engine's score of the position after the opening, for the side to move (see
    last_score). Raises EngineError when the engine cannot start or does not answer."""
    mover = BLACK if len(opening) % 2 == 0 else WHITE
    engine = EngineProcess(EngineSetup(program))
    try:
        engine.start(size, [("rule", rule), ("timeout_turn", turn_ms)])
        answer = engine.ask_move(board_lines(opening, mover), turn_ms + START_UP_MS)
    finally:
        engine.close()
    if answer.failure:
        raise EngineError(f"{engine.name} gave no move: {answer.failure_text}")
    return last_score(answer.messages)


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
          f"search scores within {args.within} of even"
          + (f" (even being {args.even_at:+d} for black)" if args.even_at else "")
          + ", each with its score for the side to move")
    kept = 0
    for opening in candidates:
        stones = " ".join(f"{x - centre},{y - centre}" for x, y in opening)
        try:
            score = score_of(args.program, args.size, args.rule, opening, args.turn_ms)
        except EngineError as error:
            print(f"{sys.argv[0]}: {error}", file=sys.stderr)
            return 1
        if score is None:
            print(f"{sys.argv[0]}: left out {stones}: no score, a forced move or a decided game", file=sys.stderr)
        elif abs((score if len(opening) % 2 == 0 else -score) - args.even_at) <= args.within:
            print(f"{stones}  # {score:+d}", flush=True)
            kept += 1
    if kept == 0:
        print(f"{sys.argv[0]}: none of the {args.candidates} openings scored within {args.within}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
