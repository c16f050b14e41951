"""The match tool's referee: what wins under each rule and black's forbidden points under renju,
on positions drawn as text ('X' black, 'O' white, '*' the stone played), and the openings and
the SPRT that the matches rest on.

usage: test_match_rules.py BENCH_FOLDER"""

import math
import sys
import unittest

if len(sys.argv) != 2:
    sys.exit(__doc__)
sys.path.insert(0, sys.argv[1])
from gomocup import game, openings, rules, sprt, tournament  # noqa: E402  (the folder comes from the command line)

BLACK_MOVE, WHITE_MOVE = "*", "+"


def judge(rows, rule, board_size=15):
    """Plays the marked stone on the drawn position and returns what it did: 'five', 'played',
    or the forbidden shape."""
    marked = [(x, y, mark) for y, row in enumerate(rows) for x, mark in enumerate(row) if mark in (BLACK_MOVE, WHITE_MOVE)]
    assert len(marked) == 1, "exactly one stone is played"
    board, (left, top) = rules.Board.from_rows(rows, board_size)
    x, y, mark = marked[0]
    colour = rules.BLACK if mark == BLACK_MOVE else rules.WHITE
    verdict = rules.play_move(board, x + left, y + top, colour, rule)
    return verdict.shape if verdict.kind == rules.Verdict.FORBIDDEN else verdict.kind


# Two open threes crossing at the stone played.
DOUBLE_THREE = [
    ".......",
    "...X...",
    "...X...",
    ".XX*...",
    ".......",
    ".......",
]

# The horizontal three is closed by white: one three is left.
ONE_SIDE_CLOSED = [
    ".......",
    "...X...",
    "...X...",
    "OXX*...",
    ".......",
    ".......",
]

# Two fours, each closed at one end by white.
DOUBLE_FOUR = [
    "....O..",
    "....X..",
    "....X..",
    "....X..",
    "OXXX*..",
    ".......",
    ".......",
]

# X.XXX.X: both gaps make five, from different stones: two fours in one line.
FOURS_IN_ONE_LINE = [
    "X.X*X.X",
]

FOUR_THREE = [
    ".......",
    "....X..",
    "....X..",
    "OXXX*..",
    ".......",
    ".......",
]

# A five at the same time as a four across it.
FIVE_AND_FOUR = [
    "....O..",
    "....X..",
    "....X..",
    "....X..",
    "XXXX*..",
    ".......",
]

# An exact five across a line of six.
FIVE_AND_OVERLINE = [
    "....X..",
    "....X..",
    "....X..",
    "XXXX*..",
    "....X..",
    "....X..",
]

# The horizontal stones X..XX*..X can become a four only next to the far stones, where a
# second five-point would make six: no straight four, so no three. Without the stone at the
# right end it is a three.
FAKE_THREE_BY_OVERLINE = [
    ".........",
    ".....X...",
    ".....X...",
    "X..XX*..X",
    ".........",
    ".........",
]
REAL_THREE_BESIDE = [row[:8] + "." for row in FAKE_THREE_BY_OVERLINE]

# The split three .X.X*. becomes a straight four only on its gap, which the column of five
# black stones through it makes an overline point: forbidden, so the split three is no three.
GAP_IS_OVERLINE_POINT = [
    ".......",
    "..X....",
    "..X.X..",
    "..X.X..",
    ".X.X*..",
    "..X....",
    "..X....",
    ".......",
]
GAP_IS_FREE = [row[:2] + "." + row[3:] if y != 4 else row for y, row in enumerate(GAP_IS_OVERLINE_POINT)]

# The same split three; its gap would be a four and two threes (vertical and diagonal) for
# black, so a double three and forbidden: the split three is no three, and whether it is depends
# on stones off the lines of the stone played.
GAP_IS_DOUBLE_THREE_POINT = [
    "........",
    "........",
    "........",
    ".X.X.X..",
    "..XX.X..",
    "..X.X*..",
    "........",
    "........",
    "........",
]
GAP_WITHOUT_DIAGONAL = [row.replace("X", ".", 1) if y in (3, 4) else row
                        for y, row in enumerate(GAP_IS_DOUBLE_THREE_POINT)]

# A three against the board's edge cannot become a straight four.
THREE_AT_EDGE = [
    "XX*....",
    "..X....",
    "..X....",
    ".......",
    ".......",
    ".......",
    ".......",
]

SIX = ["XXX*XX"]
WHITE_SIX = ["OOO+OO"]
EXACT_FIVE = ["XXX*X."]


class RenjuTest(unittest.TestCase):
    CASES = [
        # name, position, board size, expected
        ("two open threes", DOUBLE_THREE, 15, "double three"),
        ("a closed three and an open one", ONE_SIDE_CLOSED, 15, "played"),
        ("two fours across", DOUBLE_FOUR, 15, "double four"),
        ("two fours in one line", FOURS_IN_ONE_LINE, 15, "double four"),
        ("a four and a three", FOUR_THREE, 15, "played"),
        ("a five beats a four", FIVE_AND_FOUR, 15, "five"),
        ("a five beats an overline", FIVE_AND_OVERLINE, 15, "five"),
        ("six in a row", SIX, 15, "overline"),
        ("a three that only an overline point could make straight", FAKE_THREE_BY_OVERLINE, 15, "played"),
        ("the same three free of the far stone", REAL_THREE_BESIDE, 15, "double three"),
        ("a split three whose gap is an overline point", GAP_IS_OVERLINE_POINT, 15, "played"),
        ("the same split three with a free gap", GAP_IS_FREE, 15, "double three"),
        ("a split three whose gap is a double-three point", GAP_IS_DOUBLE_THREE_POINT, 15, "played"),
        ("the same split three, its gap one three short", GAP_WITHOUT_DIAGONAL, 15, "double three"),
        ("a three against the edge", THREE_AT_EDGE, 7, "played"),
        ("white's six wins", WHITE_SIX, 15, "five"),
    ]

    def test_black_forbidden_points_and_wins(self):
        for name, position, size, expected in self.CASES:
            with self.subTest(name):
                self.assertEqual(judge(position, rules.RENJU, size), expected)


class FiveTest(unittest.TestCase):
    CASES = [
        # position, rule, expected
        (SIX, rules.FREESTYLE, "five"),
        (WHITE_SIX, rules.FREESTYLE, "five"),
        (EXACT_FIVE, rules.FREESTYLE, "five"),
        (SIX, rules.EXACT_FIVE, "played"),
        (WHITE_SIX, rules.EXACT_FIVE, "played"),
        (EXACT_FIVE, rules.EXACT_FIVE, "five"),
        (EXACT_FIVE, rules.RENJU, "five"),
        (DOUBLE_THREE, rules.FREESTYLE, "played"),
        (DOUBLE_FOUR, rules.EXACT_FIVE, "played"),
    ]

    def test_what_wins_under_each_rule(self):
        for position, rule, expected in self.CASES:
            with self.subTest(position=position, rule=rules.RULE_NAMES[rule]):
                self.assertEqual(judge(position, rule), expected)


class OpeningsTest(unittest.TestCase):
    def test_openings_are_near_the_centre_and_differ_up_to_symmetry(self):
        made = openings.balanced_openings(17, 40, seed=7, stones=(2, 3), radius=2)
        self.assertEqual(len(made), 40)
        keys = set()
        for opening in made:
            self.assertIn(len(opening), (2, 3))
            self.assertEqual(len(set(opening)), len(opening))
            offsets = [(x - 8, y - 8) for x, y in opening]
            self.assertTrue(all(abs(dx) <= 2 and abs(dy) <= 2 for dx, dy in offsets), opening)
            keys.add(openings.shape_key(offsets))
        self.assertEqual(len(keys), 40)

    def test_a_seed_gives_the_same_openings(self):
        self.assertEqual(openings.balanced_openings(15, 6, seed=3), openings.balanced_openings(15, 6, seed=3))
        self.assertNotEqual(openings.balanced_openings(15, 6, seed=3), openings.balanced_openings(15, 6, seed=4))

    def test_too_small_an_area_is_refused(self):
        # One stone within 1 of the centre has three shapes: the centre, a side, a corner.
        with self.assertRaisesRegex(ValueError, "only 3 different openings"):
            openings.balanced_openings(15, 4, seed=1, stones=(1, 1), radius=1)


class OpeningSuiteTest(unittest.TestCase):
    SUITE = """
        # two openings, the second with a comment after it
        0,0 1,1
        0,0 -1,1  2,-2   # white's stone first below the centre
    """

    def test_a_suite_is_played_in_order_around_the_centre(self):
        suite = openings.read_opening_suite(self.SUITE)
        self.assertEqual(suite, [[(0, 0), (1, 1)], [(0, 0), (-1, 1), (2, -2)]])
        self.assertEqual(openings.suite_openings(15, 2, suite), [[(7, 7), (8, 8)], [(7, 7), (6, 8), (9, 5)]])
        settings = tournament.MatchSettings(game=game.GameSettings(size=15), games=3, opening_suite=suite)
        scheduled = [(g.opening, g.a_is_black) for g in tournament.schedule_games(settings)]
        self.assertEqual(scheduled, [([(7, 7), (8, 8)], True), ([(7, 7), (8, 8)], False),
                                     ([(7, 7), (6, 8), (9, 5)], True)])

    def test_a_faulty_suite_is_refused_with_its_line(self):
        cases = [
            ("0,0 1,1\n0,0 1", "line 2: '1' is not a stone"),
            ("0,0 x,1", "line 1: 'x,1' is not a stone"),
            ("\n0,0 1,1 0,0", "line 2: a point is played twice"),
            ("# only a comment\n", "holds no opening"),
        ]
        for text, message in cases:
            with self.subTest(text=text), self.assertRaisesRegex(ValueError, message):
                openings.read_opening_suite(text)

    def test_a_suite_too_short_or_too_wide_for_the_match_is_refused(self):
        suite = openings.read_opening_suite("0,0 1,1\n0,0 8,0")
        with self.assertRaisesRegex(ValueError, "holds 2 openings, for at most 4 games"):
            openings.suite_openings(17, 3, suite)
        with self.assertRaisesRegex(ValueError, "0,0 8,0 does not fit a board of 15"):
            openings.suite_openings(15, 2, suite)


class SprtTest(unittest.TestCase):
    def setUp(self):
        self.test = sprt.Sprt(elo0=0, elo1=50, alpha=0.05, beta=0.05)

    def test_bounds_follow_alpha_and_beta(self):
        self.assertAlmostEqual(self.test.lower, -2.944, places=3)
        self.assertAlmostEqual(self.test.upper, 2.944, places=3)

    def test_wins_alone_weigh_as_the_binomial_ratio(self):
        # With no draw or loss the most likely distributions are wins at the hypotheses' scores.
        expected = 8 * math.log(sprt.score_of_elo(50) / sprt.score_of_elo(0))
        self.assertAlmostEqual(self.test.llr(8, 0, 0), expected, places=2)

    def test_many_games_approach_the_normal_approximation(self):
        wins, draws, losses = 600, 100, 300
        games = wins + draws + losses
        score = (wins + draws / 2) / games
        variance = (wins * (1 - score) ** 2 + draws * (0.5 - score) ** 2 + losses * score ** 2) / games
        s0, s1 = sprt.score_of_elo(0), sprt.score_of_elo(50)
        normal = games * (s1 - s0) * (2 * score - s0 - s1) / (2 * variance)
        self.assertAlmostEqual(self.test.llr(wins, draws, losses) / normal, 1, delta=0.15)

    def test_elo_estimate_lies_within_its_interval(self):
        elo, low, high = sprt.elo_estimate(30, 0, 10)
        self.assertAlmostEqual(elo, 190.8, places=1)  # a score of 0.75
        self.assertLess(low, elo)
        self.assertLess(elo, high)
        self.assertIsNone(sprt.elo_estimate(8, 0, 0))

    def test_decisions(self):
        self.assertIsNone(self.test.decision(0, 0, 0))
        self.assertIsNone(self.test.decision(5, 0, 5))
        self.assertEqual(self.test.decision(60, 0, 20), "H1")
        self.assertEqual(self.test.decision(20, 0, 60), "H0")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
