"""A Gomocup engine as a process: commands on its standard input, answers on its standard output.

The engine gets START and its INFO lines at once, and runs on between its moves. An engine that
thinks on the opponent's time unless stopped can be suspended instead (SIGSTOP) from START to its
first move and between its moves, as the Gomocup manager does with an engine that ponders; its
start-up then runs on the clock of its first move.

Lines that begin with ERROR or UNKNOWN answer no move: the engine complains of a command it did
not take and may still answer. They are kept as complaints, and the wait for the move goes on
within its time; only before the OK that answers START does ERROR mean the engine refuses the
board."""

import os
import re
import selectors
import shlex
import signal
import subprocess
import threading
import time
from dataclasses import dataclass

MOVE_ANSWER = re.compile(r"^\s*(-?\d+)\s*,\s*(-?\d+)\s*$")
# Lines that an engine may send at any time and that answer nothing.
REMARKS = ("MESSAGE", "DEBUG")
# Lines that tell of a command the engine did not take; they answer nothing either.
COMPLAINTS = ("ERROR", "UNKNOWN")
# Longest answer line kept; a longer one is cut there.
LONGEST_LINE = 1 << 16
# How long an engine has to leave after END before it is killed.
END_GRACE_SECONDS = 0.5

# What _next_line returns instead of a line.
_TIMED_OUT, _ENDED = object(), object()

_running = set()
_running_lock = threading.Lock()
# Games at once share one conversation log; each line is written whole.
_log_lock = threading.Lock()


class EngineError(Exception):
    """An engine that cannot play this match at all: it does not start or refuses the board."""


class Failure:
    """Why an answer holds no move: the kinds by which a game can be forfeited."""
    TIME = "time"
    UNREADABLE = "unreadable"
    CRASH = "crash"


class Answer:
    """What an engine answered to a move request: a point, or why there is none (`failure`, a
    Failure kind, told by `failure_text`), and the complaints and MESSAGE lines it sent
    meanwhile."""

    def __init__(self, point=None, elapsed_ms=0.0, failure=None, failure_text="", complaints=(), messages=()):
        self.point = point
        self.elapsed_ms = elapsed_ms
        self.failure = failure
        self.failure_text = failure_text
        self.complaints = list(complaints)
        self.messages = list(messages)


@dataclass
class EngineSetup:
    """An engine of a match: its command line (the program and its arguments), its name, the
    INFO settings sent after the match's own (each "key value"), and whether it is stopped while
    it is not its move."""
    command: str
    name: str = ""
    info: tuple = ()
    suspend: bool = False

    def __post_init__(self):
        self.name = self.name or engine_name(self.command)


def stop_all_engines():
    """Kills every engine still running, for an interrupted match."""
    with _running_lock:
        engines = list(_running)
    for engine in engines:
        engine.kill()


class EngineProcess:
    def __init__(self, setup, log=None, label=""):
        """`setup` is the EngineSetup to run. `log`, when given, is a file that receives the
        conversation, each line after `label` (e.g. the game's number) and the engine's name."""
        self.name = setup.name
        self._setup = setup
        self._log = log
        self._label = label
        self._awaiting_start_ok = False
        self._pending = b""
        try:
            # With a log the engine's own complaints show beside the conversation.
            self._process = subprocess.Popen(shlex.split(setup.command), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                             stderr=None if log else subprocess.DEVNULL, start_new_session=True)
        except (OSError, ValueError, IndexError) as error:
            raise EngineError(f"cannot start {setup.name} ({setup.command}): {error}") from error
        with _running_lock:
            _running.add(self)
        self._selector = selectors.DefaultSelector()
        self._selector.register(self._process.stdout, selectors.EVENT_READ)

    def start(self, size, info):
        """Sends START, the match's INFO settings and then the engine's own; a suspended engine
        is then stopped until its first move."""
        self._send([f"START {size}"] + [f"INFO {key} {value}" for key, value in info]
                   + [f"INFO {setting}" for setting in self._setup.info])
        self._awaiting_start_ok = True
        self._pause()

    def ask_move(self, lines, wait_ms):
        """Sends the lines that ask for a move and waits up to `wait_ms` for the answer."""
        self._resume()
        try:
            self._send(lines)
        except OSError:
            return Answer(failure=Failure.CRASH, failure_text="crashed")
        asked = time.monotonic()
        deadline = asked + wait_ms / 1000
        complaints = []
        messages = []

        def failed(kind, text):
            if complaints and kind != Failure.UNREADABLE:
                text += f" after {complaints[-1][:60]!r}"
            return Answer(elapsed_ms=(time.monotonic() - asked) * 1000, failure=kind, failure_text=text,
                          complaints=complaints, messages=messages)

        try:
            while True:
                line = self._next_line(deadline)
                if line is _TIMED_OUT:
                    return failed(Failure.TIME, f"no answer within {wait_ms:.0f} ms")
                if line is _ENDED:
                    return failed(Failure.CRASH, "crashed")
                text = line.strip()
                if text.upper().startswith("MESSAGE"):
                    messages.append(text)
                if not text or text.upper().startswith(REMARKS):
                    continue
                if self._awaiting_start_ok:
                    if text.upper() == "OK":
                        self._awaiting_start_ok = False
                        continue
                    if text.upper().startswith("ERROR"):
                        raise EngineError(f"{self.name} refused the board: {text}")
                if text.upper().startswith(COMPLAINTS):
                    complaints.append(text)
                    continue
                self._awaiting_start_ok = False
                found = MOVE_ANSWER.match(text)
                if not found:
                    return failed(Failure.UNREADABLE, f"unreadable answer {text[:60]!r}")
                return Answer((int(found.group(1)), int(found.group(2))), (time.monotonic() - asked) * 1000,
                              complaints=complaints, messages=messages)
        finally:
            self._pause()

    def peak_memory(self):
        """The most memory the engine held so far, resident and virtual, in bytes (None once it ended)."""
        try:
            with open(f"/proc/{self._process.pid}/status") as status:
                fields = dict(line.split(":", 1) for line in status if ":" in line)
            return tuple(int(fields[key].split()[0]) * 1024 for key in ("VmHWM", "VmPeak"))
        except (OSError, KeyError, ValueError):
            return None

    def close(self):
        """Sends END and gives the engine a moment to leave before it is killed."""
        self._resume()
        try:
            self._send(["END"])
            self._process.wait(timeout=END_GRACE_SECONDS)
        except (OSError, subprocess.TimeoutExpired):
            pass
        self.kill()

    def kill(self):
        self._signal(signal.SIGKILL)
        try:
            self._process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            pass
        for pipe in (self._process.stdin, self._process.stdout):
            try:
                pipe.close()
            except OSError:
                pass
        self._selector.close()
        with _running_lock:
            _running.discard(self)

    def _send(self, lines):
        text = "".join(line + "\n" for line in lines)
        self._trace(">", lines)
        self._process.stdin.write(text.encode())
        self._process.stdin.flush()

    def _next_line(self, deadline):
        """The next line of output, _TIMED_OUT when the deadline passes first or _ENDED when the
        output ends. Lines end with LF, CR LF or CR alone."""
        while True:
            end = re.search(rb"\r\n|\r|\n", self._pending)
            if end or len(self._pending) >= LONGEST_LINE:
                cut = end.start() if end else LONGEST_LINE
                line = self._pending[:cut].decode(errors="replace")
                self._pending = self._pending[end.end() if end else cut:]
                self._trace("<", [line])
                return line
            left = deadline - time.monotonic()
            if left <= 0 or not self._selector.select(left):
                if time.monotonic() >= deadline:
                    return _TIMED_OUT
                continue
            chunk = os.read(self._process.stdout.fileno(), 65536)
            if not chunk:
                return _ENDED
            self._pending += chunk

    def _pause(self):
        if self._setup.suspend:
            self._signal(signal.SIGSTOP)

    def _resume(self):
        if self._setup.suspend:
            self._signal(signal.SIGCONT)

    def _signal(self, number):
        """Signals the engine and whatever it started (it leads a process group of its own),
        until the engine has been waited for and its process id may serve another."""
        if self._process.returncode is not None:
            return
        try:
            os.killpg(self._process.pid, number)
        except (ProcessLookupError, PermissionError):
            pass

    def _trace(self, direction, lines):
        if self._log:
            text = "".join(f"{self._label}{self.name} {direction} {line}\n" for line in lines)
            with _log_lock:
                self._log.write(text)
                self._log.flush()


def engine_name(command):
    """A short name for an engine command: its program's file name and its arguments."""
    words = shlex.split(command)
    return " ".join([os.path.basename(words[0])] + words[1:]) if words else command

