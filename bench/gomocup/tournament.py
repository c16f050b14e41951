"""A match of two engines, A and B: the openings, each played twice with the colours swapped,
games at once up to the concurrency, an optional SPRT that stops the match, and the totals."""

import concurrent.futures
from dataclasses import dataclass, field

from .engine import stop_all_engines
from .game import Ending, GameSettings, play_game
from .openings import balanced_openings, suite_openings
from .psq import write_psq
from .rules import BLACK, RULE_NAMES, WHITE
from .sprt import elo_estimate

ENGINE_LETTERS = ("A", "B")


@dataclass
class MatchSettings:
    game: GameSettings = field(default_factory=GameSettings)
    games: int = 2
    seed: int = 1
    opening_stones: tuple = (2, 3)
    opening_radius: int = 2
    opening_suite: list = None   # openings read from a file, as offsets from the centre
    concurrency: int = 1
    sprt: object = None        # an Sprt that stops the match once it decides
    psq_folder: str = None


@dataclass
class ScheduledGame:
    number: int                # from 1
    opening: list
    a_is_black: bool


@dataclass
class PlayedGame:
    scheduled: ScheduledGame
    result: object             # GameResult

    def colour_of(self, letter):
        return BLACK if (letter == "A") == self.scheduled.a_is_black else WHITE

    def score_of_a(self):
        winner = self.result.winner
        return 0.5 if winner is None else float(winner == self.colour_of("A"))


def schedule_games(settings):
    """The games in order: each opening with A as black, then with B as black."""
    pairs = (settings.games + 1) // 2
    if settings.opening_suite:
        openings = suite_openings(settings.game.size, pairs, settings.opening_suite)
    else:
        openings = balanced_openings(settings.game.size, pairs, settings.seed,
                                     settings.opening_stones, settings.opening_radius)
    games = []
    for opening in openings:
        for a_is_black in (True, False):
            if len(games) < settings.games:
                games.append(ScheduledGame(len(games) + 1, opening, a_is_black))
    return games


# What a game's end was for one engine, the columns of the table of endings.
OUTCOMES = ("won by five", "won by forfeit", "drawn", "lost to five") + tuple(
    f"forfeit: {ending}" for ending in Ending.FORFEITS)


def outcome(result, colour):
    """What the game's end was for the engine of `colour`: one of OUTCOMES."""
    if result.winner is None:
        return "drawn"
    won = result.winner == colour
    if result.ending == Ending.FIVE:
        return "won by five" if won else "lost to five"
    return "won by forfeit" if won else f"forfeit: {result.ending}"


class Standing:
    """A's results by colour, how the games ended for each engine and colour, each engine's time
    log and its complaints."""

    def __init__(self):
        self.wins = {BLACK: 0, WHITE: 0}
        self.losses = {BLACK: 0, WHITE: 0}
        self.draws = 0
        self.endings = {(letter, colour): dict.fromkeys(OUTCOMES, 0)
                        for letter in ENGINE_LETTERS for colour in (BLACK, WHITE)}
        self.times = {"A": [], "B": []}          # MoveTime of every move, with the game number
        self.violations = {"A": 0, "B": 0}
        self.complaints = {"A": [], "B": []}     # ERROR and UNKNOWN lines, with the game number
        self.peak_memory = {"A": None, "B": None}

    @property
    def games(self):
        return sum(self.wins.values()) + sum(self.losses.values()) + self.draws

    @property
    def score(self):
        return sum(self.wins.values()) + self.draws / 2

    def add(self, played):
        colour_a = played.colour_of("A")
        score = played.score_of_a()
        if score == 1:
            self.wins[colour_a] += 1
        elif score == 0:
            self.losses[colour_a] += 1
        else:
            self.draws += 1
        for letter in ENGINE_LETTERS:
            colour = played.colour_of(letter)
            record = played.result.records[colour]
            self.endings[letter, colour][outcome(played.result, colour)] += 1
            self.times[letter] += [(played.scheduled.number, move) for move in record.times]
            self.violations[letter] += record.violations
            self.complaints[letter] += [(played.scheduled.number, line) for line in record.complaints]
            if record.peak_memory:
                known = self.peak_memory[letter] or (0, 0)
                self.peak_memory[letter] = tuple(max(a, b) for a, b in zip(known, record.peak_memory))

    def trinomial(self):
        """A's wins, draws and losses."""
        return sum(self.wins.values()), self.draws, sum(self.losses.values())


class Match:
    def __init__(self, setups, settings, on_game=None):
        """`setups`: the EngineSetup of A, then B's. `on_game(played, standing)` hears of each
        game as it ends."""
        self.setups = list(setups)
        self.names = [setup.name for setup in self.setups]
        self.settings = settings
        self.on_game = on_game or (lambda played, standing: None)
        self.schedule = schedule_games(settings)  # ValueError when the area has too few openings
        self.standing = Standing()
        self.decision = None

    def run(self):
        """Plays the scheduled games, or fewer when the SPRT decides; returns the Standing.
        Raises EngineError when an engine cannot play at all."""
        pending = iter(self.schedule)
        workers = max(1, self.settings.concurrency)
        with concurrent.futures.ThreadPoolExecutor(workers) as executor:
            running = set()
            try:
                while True:
                    while len(running) < workers and self.decision is None:
                        scheduled = next(pending, None)
                        if scheduled is None:
                            break
                        running.add(executor.submit(self._play, scheduled))
                    if not running:
                        return self.standing
                    done, running = concurrent.futures.wait(running, return_when=concurrent.futures.FIRST_COMPLETED)
                    for future in done:
                        self._record(future.result())
            except BaseException:
                for future in running:
                    future.cancel()
                stop_all_engines()
                raise

    def _play(self, scheduled):
        a, b = self.setups
        black, white = (a, b) if scheduled.a_is_black else (b, a)
        result = play_game((black, white), scheduled.opening, self.settings.game, f"game {scheduled.number} ")
        return PlayedGame(scheduled, result)

    def _names_by_colour(self, scheduled):
        a, b = self.names
        return (a, b) if scheduled.a_is_black else (b, a)

    def _record(self, played):
        self.standing.add(played)
        if self.settings.psq_folder:
            write_psq(self.settings.psq_folder, played.scheduled.number, played.result,
                      self.settings.game.size, *self._names_by_colour(played.scheduled))
        if self.settings.sprt and self.decision is None:
            self.decision = self.settings.sprt.decision(*self.standing.trinomial())
        self.on_game(played, self.standing)


def describe_conditions(settings):
    game = settings.game
    clock = f", {game.time.match_ms} ms a game" if game.time.match_ms > 0 else ", no match clock"
    tolerance = f", {game.time.tolerance_ms} ms tolerance" if game.time.tolerance_ms else ""
    first = f", {game.time.first_move_ms} ms for a first move" if game.time.first_move_ms else ""
    policy = "" if game.time.forfeit else ", late answers only flagged"
    openings = (f"openings from a suite of {len(settings.opening_suite)}" if settings.opening_suite
                else f"seed {settings.seed}")
    return (f"{game.size}x{game.size} {RULE_NAMES[game.rule]}, {game.time.turn_ms} ms a move{first}{clock}{tolerance}"
            f"{policy}, max_memory {game.max_memory >> 20} MB, {openings}")


def game_line(played, standing, sprt=None):
    """One game: number, who was black, result, plies, reason, opening."""
    scheduled = played.scheduled
    black = "A" if scheduled.a_is_black else "B"
    opening = " ".join(f"{x},{y}" for x, y in scheduled.opening)
    line = (f"game {scheduled.number:3d}  black {black}  {played.result.result_text():>3}  "
            f"{played.result.plies:3d} plies  {played.result.reason}  [opening {opening}]")
    if sprt:
        line += f"  LLR {sprt.llr(*standing.trinomial()):.2f}"
    return line


def summary_lines(names, standing, sprt=None):
    wins, draws, losses = standing.trinomial()
    games = standing.games
    lines = [f"A: {names[0]}", f"B: {names[1]}"]
    ratio = standing.score / games if games else 0.0
    lines.append(f"Score of A: {standing.score:g}/{games} ({ratio:.2f}): "
                 f"wins {wins} (black {standing.wins[BLACK]}, white {standing.wins[WHITE]}), draws {draws}, "
                 f"losses {losses} (black {standing.losses[BLACK]}, white {standing.losses[WHITE]})")
    estimate = elo_estimate(wins, draws, losses)
    if estimate:
        elo, low, high = (round(value) + 0 for value in estimate)
        lines.append(f"Elo of A: {elo:+d} (95 % interval {low:+d} to {high:+d})")
    lines += ending_table_lines(standing)
    lines.append(f"Time violations: A {standing.violations['A']}, B {standing.violations['B']}")
    if sprt:
        verdict = {"H1": f"A is stronger (H1, elo1 {sprt.elo1:g})", "H0": f"A is not stronger (H0, elo0 {sprt.elo0:g})",
                   None: "no decision"}[sprt.decision(wins, draws, losses)]
        lines.append(f"SPRT {sprt.describe()}: LLR {sprt.llr(wins, draws, losses):.2f} "
                     f"(bounds {sprt.lower:.2f}, {sprt.upper:.2f}): {verdict}")
    return lines + time_log_lines(standing) + complaint_lines(standing)


def ending_table_lines(standing):
    """A table of how the games ended, a row for each engine and colour and a column for each
    outcome; a forfeit's column tells its kind."""
    rows = [(f"{letter} as {'black' if colour == BLACK else 'white'}", standing.endings[letter, colour])
            for letter in ENGINE_LETTERS for colour in (BLACK, WHITE)]
    widths = [len(name) for name in OUTCOMES]
    lines = [f"{'Endings':<10}  " + "  ".join(OUTCOMES)]
    for title, counts in rows:
        lines.append(f"{title:<10}  " + "  ".join(f"{counts[name]:>{width}}" for name, width in zip(OUTCOMES, widths)))
    return lines


def complaint_lines(standing):
    """How many ERROR or UNKNOWN lines each engine sent, with the first of them."""
    lines = []
    for letter in ENGINE_LETTERS:
        complaints = standing.complaints[letter]
        if complaints:
            number, first = complaints[0]
            lines.append(f"Complaints of {letter}: {len(complaints)} ERROR or UNKNOWN lines, read as remarks; "
                         f"the first in game {number}: {first[:80]!r}")
    return lines


def time_log_lines(standing):
    """Each engine's first moves (start-up included) and later moves: slowest, mean, how many
    answers came past timeout_turn and by how much; and its peak memory."""
    lines = []
    for letter in ENGINE_LETTERS:
        first = [move for _, move in standing.times[letter] if move.first]
        later = [(number, move) for number, move in standing.times[letter] if not move.first]
        slowest = max(later, key=lambda entry: entry[1].elapsed_ms, default=None)
        where = f" (game {slowest[0]}, ply {slowest[1].ply})" if slowest else ""
        memory = standing.peak_memory[letter]
        memory_text = f"{memory[0] >> 20} MB resident, {memory[1] >> 20} MB virtual" if memory else "unknown"
        lines.append(f"Time of {letter}: first moves {_time_summary(first)}; "
                     f"later moves {_time_summary([move for _, move in later], where)}; peak memory {memory_text}")
    return lines


def _time_summary(moves, where=""):
    if not moves:
        return "none"
    slowest = max(move.elapsed_ms for move in moves)
    mean = sum(move.elapsed_ms for move in moves) / len(moves)
    late = [move.late_ms for move in moves if move.past_turn]
    lateness = f" (late by up to {max(late):.0f} ms, {sum(late) / len(late):.0f} ms on average)" if late else ""
    return (f"slowest {slowest:.0f} ms{where}, mean {mean:.0f} ms, "
            f"{len(late)} of {len(moves)} past timeout_turn{lateness}")
