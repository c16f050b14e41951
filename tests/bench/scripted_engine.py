"""A Gomocup engine that plays a script, for testing the match tool's referee.

usage: scripted_engine.py BEHAVIOUR [x,y ...]

It plays the listed points first, then the first empty point row by row. BEHAVIOUR:
  plays      answers every request
  occupied   answers with the point of the last stone on the board
  off-board  answers a point past the board's edge
  unreadable answers a line that is no point
  crash      leaves without answering
  silent     never answers
  slow-MS    waits MS milliseconds before every answer
  refuses    answers START with ERROR
  cr         ends its lines with a bare CR
"""

import sys
import time


class ScriptedEngine:
    def __init__(self, behaviour, script):
        self.behaviour = behaviour
        self.script = list(script)
        self.size = 0
        self.stones = []
        self.board_lines = None
        self.line_end = "\r" if behaviour == "cr" else "\n"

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
            if self.behaviour == "refuses":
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
        if self.behaviour == "crash":
            sys.exit(3)
        if self.behaviour == "silent":
            return
        if self.behaviour.startswith("slow-"):
            time.sleep(int(self.behaviour[len("slow-"):]) / 1000)
        self.say("MESSAGE thinking")
        if self.behaviour == "occupied":
            self.say("{},{}".format(*self.stones[-1]))
        elif self.behaviour == "off-board":
            self.say(f"{self.size},0")
        elif self.behaviour == "unreadable":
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
