#!/usr/bin/env python3
"""A ladder of pbrain-gobang's levels: each level plays a match against the one below it, with
the match tool's referee (bench/match.py), from balanced openings, each opening once with
either colour. A is the upper level, B the lower.

usage: ladder.py PBRAIN [--levels a,b,c] [--games N] [the game options of match.py]

Without --levels it climbs every level that `PBRAIN --list-levels` names, weakest first; a
level that refuses the board size is left out. Prints a line per game, each pair's summary
with the time logs, and the upper level's score of every pair.
"""

import argparse
import shlex
import subprocess
import sys

from gomocup.burner import CpuBurner
from gomocup.engine import EngineError, EngineSetup
from gomocup.rules import WHITE
from gomocup.tournament import Match, MatchSettings, describe_conditions, game_line, summary_lines
from match import add_game_options, game_settings, opening_settings


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", help="the pbrain-gobang program")
    parser.add_argument("--levels", help="comma-separated, weakest first (default: every level)")
    parser.add_argument("--games", type=int, default=8, help="games of each pair (default 8)")
    add_game_options(parser)
    parser.set_defaults(size=17, turn_ms=200)
    args = parser.parse_args(argv)
    if args.games < 1:
        parser.error("--games must be at least 1")
    return args


def listed_levels(program):
    listing = subprocess.run([program, "--list-levels"], capture_output=True, text=True, check=True)
    return [line.split()[0] for line in listing.stdout.splitlines() if line.strip()]


def play_pair(args, openings, lower, upper):
    """The upper level's match against the lower one; None when one of them cannot play it."""
    settings = MatchSettings(game=game_settings(args), games=args.games, seed=args.seed, **openings,
                             psq_folder=f"{args.psq}/{upper}-{lower}" if args.psq else None)
    setups = [EngineSetup(f"{shlex.quote(args.program)} --level {level}", level) for level in (upper, lower)]
    match = Match(setups, settings,
                  on_game=lambda played, standing: print(f"  {game_line(played, standing)}", flush=True))
    print(f"{upper} (A) against {lower} (B)", flush=True)
    try:
        match.run()
    except EngineError as error:
        print(f"  left out: {error}", flush=True)
        return None
    for line in summary_lines(match.names, match.standing):
        print(f"  {line}")
    return match.standing


def main(argv=None):
    args = parse_arguments(argv)
    levels = args.levels.split(",") if args.levels else listed_levels(args.program)
    openings = opening_settings(args)
    print(describe_conditions(MatchSettings(game=game_settings(args), seed=args.seed, **openings))
          + (f", load on {args.burn} core(s)" if args.burn else ""), flush=True)
    scores = []
    try:
        with CpuBurner(args.burn):
            for lower, upper in zip(levels, levels[1:]):
                standing = play_pair(args, openings, lower, upper)
                if standing:
                    scores.append((upper, lower, standing))
    except ValueError as error:  # the opening area or suite cannot give that many openings
        print(f"{sys.argv[0]}: {error}", file=sys.stderr)
        return 2
    print()
    for upper, lower, standing in scores:
        wins, draws, losses = standing.trinomial()
        print(f"{upper} against {lower}: {standing.score:g}/{standing.games} for {upper} "
              f"({standing.score / standing.games:.2f}; won {wins}, as white {standing.wins[WHITE]}; "
              f"drew {draws}; lost {losses}), time violations {standing.violations['A']} and "
              f"{standing.violations['B']}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
