"""One game between two engine processes, refereed as a Gomocup manager does.

Each engine gets the position as BOARD ... DONE (its own stones 1, the opponent's 2, in the order
played) at its first move, and every later move of the opponent as TURN, with INFO time_left
before each request. The engines keep their own game between moves, as in a tournament, and a
manager's TURN is the path that engines are tuned for.

The game ends with a five (under the rule), a forbidden black stone under renju, an illegal or
unreadable answer, a crash, an answer past the time limit or the match clock (a loss unless
time is only flagged), or a full board (a draw). An engine's first answer, which includes its
start-up, may be given a limit of its own."""

from dataclasses import dataclass, field

from .engine import EngineProcess, Failure
from .rules import BLACK, WHITE, Board, Verdict, opponent, play_move

# Sent as time_left when the match has no clock, as the Gomocup manager does.
UNLIMITED_MS = 2147483647
# Without a limit that forfeits, an engine silent this long (and ten times its turn) has hung.
HANG_MS = 30000


class Ending:
    """How a game ended: a five or a full board, or the kind of forfeit of the side that lost."""
    FIVE = "five"
    FULL_BOARD = "full board"
    TIME = Failure.TIME
    UNREADABLE = Failure.UNREADABLE
    CRASH = Failure.CRASH
    ILLEGAL = "illegal"        # a stone off the board or on another
    FORBIDDEN = "forbidden"    # black's forbidden shape under renju
    FORFEITS = (TIME, UNREADABLE, CRASH, ILLEGAL, FORBIDDEN)


@dataclass
class TimeControl:
    turn_ms: int = 1000        # INFO timeout_turn; 0 asks for play as fast as possible
    match_ms: int = 0          # INFO timeout_match; 0 is no match clock
    tolerance_ms: int = 0      # how far past a limit an answer may arrive before it is a violation
    forfeit: bool = True       # a violation loses the game; else it is only counted
    first_move_ms: int = 0     # the limit of an engine's first answer in place of turn_ms; 0 the same

    def turn_limit_ms(self, first):
        return self.first_move_ms if first and self.first_move_ms > 0 else self.turn_ms


@dataclass
class GameSettings:
    size: int = 15
    rule: int = 0
    time: TimeControl = field(default_factory=TimeControl)
    max_memory: int = 350 << 20
    log: object = None         # a file for the protocol conversation


@dataclass
class MoveTime:
    ply: int                   # the stone's number in the game, from 1
    elapsed_ms: float
    first: bool                # the engine's first move, whose time includes its start-up
    late_ms: float             # how long after timeout_turn it answered, tolerance or not; 0 in time

    @property
    def past_turn(self):
        return self.late_ms > 0


@dataclass
class EngineRecord:
    """What one engine did in a game."""
    times: list = field(default_factory=list)
    violations: int = 0
    complaints: list = field(default_factory=list)   # its ERROR and UNKNOWN lines
    peak_memory: tuple = None  # resident and virtual bytes


@dataclass
class GameResult:
    opening: list
    moves: list                 # points in order, black first; the opening's stones first
    move_times: list            # milliseconds per move, None for the opening's stones
    winner: int = None          # BLACK, WHITE, or None for a draw
    ending: str = ""            # an Ending
    reason: str = ""            # the ending told in words
    records: dict = field(default_factory=dict)   # colour -> EngineRecord

    @property
    def plies(self):
        return len(self.moves)

    def result_text(self):
        return {BLACK: "1-0", WHITE: "0-1", None: "1/2"}[self.winner]


def board_lines(moves, mover):
    """BOARD ... DONE for the engine of colour `mover`: its own stones 1, the other's 2."""
    lines = ["BOARD"]
    for index, (x, y) in enumerate(moves):
        colour = BLACK if index % 2 == 0 else WHITE
        lines.append(f"{x},{y},{1 if colour == mover else 2}")
    return lines + ["DONE"]


def _wait_ms(time_control, clock_ms, first):
    """How long to wait for an answer: up to the limit that forfeits, or until the engine hangs."""
    limits = []
    if time_control.turn_limit_ms(first) > 0:
        limits.append(time_control.turn_limit_ms(first))
    if time_control.match_ms > 0:
        limits.append(max(clock_ms, 0))
    if time_control.forfeit and limits:
        return min(limits) + time_control.tolerance_ms
    return max(HANG_MS, 10 * max(limits, default=0))


class Game:
    def __init__(self, setups, opening, settings, label=""):
        """`setups`: black's EngineSetup first, then white's. `label` starts the game's lines in
        the conversation log."""
        self.settings = settings
        self.board = Board(settings.size)
        self.moves = []
        self.move_times = []
        for index, (x, y) in enumerate(opening):
            self.board.place(x, y, BLACK if index % 2 == 0 else WHITE)
            self.moves.append((x, y))
            self.move_times.append(None)
        self.result = GameResult(opening=list(opening), moves=self.moves, move_times=self.move_times,
                                 records={BLACK: EngineRecord(), WHITE: EngineRecord()})
        self.setups = dict(zip((BLACK, WHITE), setups))
        self.names = {colour: setup.name for colour, setup in self.setups.items()}
        self.label = label
        self.clock_ms = {BLACK: settings.time.match_ms, WHITE: settings.time.match_ms}

    def play(self):
        """Plays the game out and returns its GameResult. Raises EngineError when an engine
        cannot start or refuses the board: the match cannot go on with it."""
        engines = {}
        try:
            for colour in (BLACK, WHITE):
                engines[colour] = EngineProcess(self.setups[colour], self.settings.log, self.label)
                engines[colour].start(self.settings.size, self._info())
            self._play_moves(engines)
        finally:
            for colour, engine in engines.items():
                self.result.records[colour].peak_memory = engine.peak_memory()
                engine.close()
        return self.result

    def _info(self):
        time_control = self.settings.time
        return [("timeout_turn", time_control.turn_ms), ("timeout_match", time_control.match_ms),
                ("max_memory", self.settings.max_memory), ("game_type", 1), ("rule", self.settings.rule)]

    def _play_moves(self, engines):
        mover = BLACK if len(self.moves) % 2 == 0 else WHITE
        has_board = {BLACK: False, WHITE: False}
        while not self.board.full():
            request = [f"INFO time_left {self._time_left(mover)}"]
            if has_board[mover]:
                request.append("TURN {},{}".format(*self.moves[-1]))
            else:
                request += board_lines(self.moves, mover)
            first = not has_board[mover]
            answer = engines[mover].ask_move(request, _wait_ms(self.settings.time, self.clock_ms[mover], first))
            self.result.records[mover].complaints += answer.complaints
            late = self._account_time(mover, answer.elapsed_ms, first)
            has_board[mover] = True
            if answer.failure:
                return self._forfeit(mover, answer.failure, answer.failure_text)
            if late and self.settings.time.forfeit:
                return self._forfeit(mover, Ending.TIME, late)
            x, y = answer.point
            if not self.board.inside(x, y):
                return self._forfeit(mover, Ending.ILLEGAL, f"played {x},{y} off the board")
            if not self.board.is_empty(x, y):
                return self._forfeit(mover, Ending.ILLEGAL, f"played on the stone at {x},{y}")
            verdict = play_move(self.board, x, y, mover, self.settings.rule)
            self.moves.append((x, y))
            self.move_times.append(answer.elapsed_ms)
            if verdict.kind == Verdict.FORBIDDEN:
                return self._end(WHITE, Ending.FORBIDDEN, f"black played a forbidden {verdict.shape} at {x},{y}")
            if verdict.kind == Verdict.FIVE:
                return self._end(mover, Ending.FIVE, "five")
            mover = opponent(mover)
        return self._end(None, Ending.FULL_BOARD, "full board")

    def _time_left(self, colour):
        if self.settings.time.match_ms <= 0:
            return UNLIMITED_MS
        return max(0, round(self.clock_ms[colour]))

    def _account_time(self, colour, elapsed_ms, first):
        """Logs a move's time and charges the match clock; returns what limit it broke, if any."""
        time_control = self.settings.time
        record = self.result.records[colour]
        late_ms = max(0.0, elapsed_ms - time_control.turn_ms) if time_control.turn_ms > 0 else 0.0
        record.times.append(MoveTime(len(self.moves) + 1, elapsed_ms, first, late_ms))
        broken = None
        limit_ms = time_control.turn_limit_ms(first)
        if limit_ms > 0 and elapsed_ms > limit_ms + time_control.tolerance_ms:
            name = "the first move's limit" if limit_ms != time_control.turn_ms else "timeout_turn"
            broken = f"answered after {elapsed_ms:.0f} ms, past {name} {limit_ms} ms"
        if time_control.match_ms > 0:
            self.clock_ms[colour] -= elapsed_ms
            if self.clock_ms[colour] < -time_control.tolerance_ms:
                broken = broken or f"ran out of its {time_control.match_ms} ms match clock"
        if broken:
            record.violations += 1
        return broken

    def _side(self, colour):
        return f"{'black' if colour == BLACK else 'white'} ({self.names[colour]})"

    def _forfeit(self, loser, ending, what):
        return self._end(opponent(loser), ending, f"{self._side(loser)} {what}")

    def _end(self, winner, ending, reason):
        self.result.winner = winner
        self.result.ending = ending
        self.result.reason = reason
        return self.result


def play_game(setups, opening, settings, label=""):
    return Game(setups, opening, settings, label).play()
