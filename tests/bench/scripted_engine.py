"""A Gomocup engine that plays a script, for testing the match tool's referee.

usage: scripted_engine.py BEHAVIOUR [x,y ...]

It plays the listed points first, then the first empty point row by row. BEHAVIOUR, or several
joined by '+':
  plays         answers every request
  occupied      answers with the point of the last stone on the board
  off-board     answers a point past the board's edge
  unreadable    answers a line that is no point
  crash         leaves without answering
  silent        never answers
  slow-MS       waits MS milliseconds before every answer
  slow-first-MS waits MS milliseconds before its first answer only
  complains     sends an ERROR and an UNKNOWN line before every answer
  scores-EVAL   tells its score before every answer as "MESSAGE Depth 3-5 | Eval EVAL | ..."
  detects-stop  answers "stopped" instead of a move when it was stopped (SIGSTOP) for more than
                300 ms since its last answer: a clock thread notes the longest gap between its ticks
  refuses       answers START with ERROR
  cr            ends its lines with a bare CR
"""

import sys
import threading
import time

# The longest gap between the clock thread's ticks that a running engine may see.
STOPPED_GAP_SECONDS = 0.3
TICK_SECONDS = 0.01


class StopDetector:
    """A thread that ticks and keeps the longest gap between two ticks: a stopped process does
    not tick."""

    def __init__(self):
        self.longest_gap = 0.0
        self._lock = threading.Lock()
        threading.Thread(target=self._tick, daemon=True).start()

    def _tick(self):
        last = time.monotonic()
        while True:
            time.sleep(TICK_SECONDS)
            now = time.monotonic()
            with self._lock:
                self.longest_gap = max(self.longest_gap, now - last)
            last = now

    def take_longest_gap(self):
        with self._lock:
            gap, self.longest_gap = self.longest_gap, 0.0
        return gap


class ScriptedEngine:
    def __init__(self, behaviour, script):
        self.behaviours = behaviour.split("+")
        self.script = list(script)
        self.size = 0
        self.stones = []
        self.board_lines = None
        self.answers = 0
        self.line_end = "\r" if "cr" in self.behaviours else "\n"
        self.stop_detector = StopDetector() if "detects-stop" in self.behaviours else None

    def delay_seconds(self):
        for behaviour in self.behaviours:
            if behaviour.startswith("slow-first-"):
                if self.answers == 0:
                    return int(behaviour[len("slow-first-"):]) / 1000
            elif behaviour.startswith("slow-"):
                return int(behaviour[len("slow-"):]) / 1000
        return 0

    def say(self, text):
        sys.stdout.write(text + self.line_end)
        sys.stdout.flush()

    def handle(self, line):
        words = line.strip().split()
        if not words:
            return
        command = words[0].upper()
        if self.board_lines is not None:
            if command == "DONE":
                self.stones = [tuple(map(int, entry.split(",")[:2])) for entry in self.board_lines]
                self.board_lines = None
                self.answer()
            else:
                self.board_lines.append(words[0])
        elif command == "START":
            if "refuses" in self.behaviours:
                self.say("ERROR this board is not for me")
            else:
                self.size = int(words[1])
                self.say("OK")
        elif command == "BOARD":
            self.board_lines = []
        elif command == "TURN":
            self.stones.append(tuple(map(int, words[1].split(","))))
            self.answer()
        elif command == "END":
            sys.exit(0)

    def answer(self):
        if "crash" in self.behaviours:
            sys.exit(3)
        time.sleep(self.delay_seconds())
        self.answers += 1
        if "complains" in self.behaviours:
            self.say("ERROR Unknown command: TIME_LEFT")
            self.say("UNKNOWN command")
        if "silent" in self.behaviours:
            return
        self.say("MESSAGE thinking")
        for behaviour in self.behaviours:
            if behaviour.startswith("scores-"):
                self.say(f"MESSAGE Depth 3-5 | Eval {behaviour[len('scores-'):]} | Time 0ms | H8")
        if self.stop_detector and self.stop_detector.take_longest_gap() > STOPPED_GAP_SECONDS:
            self.say("stopped")
        elif "occupied" in self.behaviours:
            self.say("{},{}".format(*self.stones[-1]))
        elif "off-board" in self.behaviours:
            self.say(f"{self.size},0")
        elif "unreadable" in self.behaviours:
            self.say("my move is the centre")
        else:
            point = self.next_point()
            self.stones.append(point)
            self.say("{},{}".format(*point))

    def next_point(self):
        taken = set(self.stones)
        while self.script:
            point = self.script.pop(0)
            if point not in taken:
                return point
        return next((x, y) for y in range(self.size) for x in range(self.size) if (x, y) not in taken)


def main():
    engine = ScriptedEngine(sys.argv[1], [tuple(map(int, word.split(","))) for word in sys.argv[2:]])
    for line in sys.stdin:
        engine.handle(line)


if __name__ == "__main__":
    main()
