"""A small Gomocup tournament manager: engines as processes, the board and its rules, balanced
openings, games, a sequential probability ratio test and the per-move time log.

bench/match.py and bench/ladder.py are its command lines."""
