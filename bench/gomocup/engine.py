"""A Gomocup engine as a process: commands on its standard input, answers on its standard output.

Like the Gomocup manager, the engine gets START and its INFO lines at once and is then stopped
(SIGSTOP) until its first move: its start-up runs on the clock of that move. Between its moves it
stays stopped, so that it cannot think on the opponent's time."""

import os
import re
import selectors
import shlex
import signal
import subprocess
import threading
import time

MOVE_ANSWER = re.compile(r"^\s*(-?\d+)\s*,\s*(-?\d+)\s*$")
# Lines that an engine may send at any time and that answer nothing.
REMARKS = ("MESSAGE", "DEBUG")
# Longest answer line kept; a longer one is cut there.
LONGEST_LINE = 1 << 16
# How long an engine has to leave after END before it is killed.
END_GRACE_SECONDS = 0.5

# What _next_line returns instead of a line.
_TIMED_OUT, _ENDED = object(), object()

_running = set()
_running_lock = threading.Lock()


class EngineError(Exception):
    """An engine that cannot play this match at all: it does not start or refuses the board."""


class Answer:
    """What an engine answered to a move request: a point, or why there is none."""

    def __init__(self, point=None, elapsed_ms=0.0, failure=None):
        self.point = point
        self.elapsed_ms = elapsed_ms
        self.failure = failure


def stop_all_engines():
    """Kills every engine still running, for an interrupted match."""
    with _running_lock:
        engines = list(_running)
    for engine in engines:
        engine.kill()


class EngineProcess:
    def __init__(self, command, name, suspend=True, log=None):
        """`command` is a shell-like command line: the program and its arguments. `log`, when
        given, is a file that receives the conversation."""
        self.name = name
        self._suspend_between_moves = suspend
        self._log = log
        self._awaiting_start_ok = False
        self._pending = b""
        try:
            # With a log the engine's own complaints show beside the conversation.
            self._process = subprocess.Popen(shlex.split(command), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                             stderr=None if log else subprocess.DEVNULL, start_new_session=True)
        except (OSError, ValueError, IndexError) as error:
            raise EngineError(f"cannot start {name} ({command}): {error}") from error
        with _running_lock:
            _running.add(self)
        self._selector = selectors.DefaultSelector()
        self._selector.register(self._process.stdout, selectors.EVENT_READ)

    def start(self, size, info):
        """Sends START and the INFO settings, then stops the engine until its first move."""
        self._send([f"START {size}"] + [f"INFO {key} {value}" for key, value in info])
        self._awaiting_start_ok = True
        self._pause()

    def ask_move(self, lines, wait_ms):
        """Sends the lines that ask for a move and waits up to `wait_ms` for the answer."""
        self._resume()
        try:
            self._send(lines)
        except OSError:
            return Answer(failure="crashed")
        asked = time.monotonic()
        deadline = asked + wait_ms / 1000
        try:
            while True:
                line = self._next_line(deadline)
                if line is _TIMED_OUT:
                    return Answer(elapsed_ms=(time.monotonic() - asked) * 1000,
                                  failure=f"no answer within {wait_ms:.0f} ms")
                if line is _ENDED:
                    return Answer(elapsed_ms=(time.monotonic() - asked) * 1000, failure="crashed")
                text = line.strip()
                if not text or text.upper().startswith(REMARKS):
                    continue
                if self._awaiting_start_ok:
                    if text.upper() == "OK":
                        self._awaiting_start_ok = False
                        continue
                    if text.upper().startswith("ERROR"):
                        raise EngineError(f"{self.name} refused the board: {text}")
                elapsed_ms = (time.monotonic() - asked) * 1000
                self._awaiting_start_ok = False
                found = MOVE_ANSWER.match(text)
                if not found:
                    return Answer(elapsed_ms=elapsed_ms, failure=f"unreadable answer {text[:60]!r}")
                return Answer((int(found.group(1)), int(found.group(2))), elapsed_ms)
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
        if self._suspend_between_moves:
            self._signal(signal.SIGSTOP)

    def _resume(self):
        if self._suspend_between_moves:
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
            for line in lines:
                print(f"{self.name} {direction} {line}", file=self._log, flush=True)


def engine_name(command):
    """A short name for an engine command: its program's file name and its arguments."""
    words = shlex.split(command)
    return " ".join([os.path.basename(words[0])] + words[1:]) if words else command

