#!/usr/bin/env python3
"""Writes the seed inputs of fuzz_game_operations into the directory given, in the input format
that fuzz_game_operations.cpp describes: two bytes of random seed, then operations of an opcode,
a mood byte, an answers byte and operands."""
import pathlib
import struct
import sys

(PRESS, UNDO, RESTART, VERSUS, COMPUTER_FIRST, AUTO_PLAY, LOAD, SAVE, TICK, REPLAY_TICK,
 REPLAY_BUTTON, INSERT_LINE, REPLACE_LINE, DELETE_LINE, TYPE_BYTES, REPLACE_TEXT, WINDOW) = range(17)
CANCEL_OPEN, CANCEL_SAVE, FAIL_READ, FAIL_WRITE, FAIL_PICTURE, TICK_IN_BOX, REPLAY_TICK_IN_BOX = (1 << i for i in range(7))
YES, NO, CANCEL = 0, 1, 2
BLACK, WHITE = b"\xA1\xF1", b"\xA1\xF0"


def op(code, mood=0, answers=0, operands=b""):
    return bytes([code, mood, answers]) + operands


def press(x, y, button=0):
    """A press on the middle of point (x, y), both 1..17."""
    return op(PRESS, operands=bytes([3 * (x - 1) + button, (y - 1) + 18 * 12]))


def word(value):
    return struct.pack("<H", value)


def line(side, x, y):
    return (BLACK if side == 0 else WHITE) + b"%02d-%02d\r\n" % (x, y)


def load(record, repeats_index=0, mood=0, answers=0):
    return op(LOAD, mood, answers, word(len(record)) + record + bytes([repeats_index]))


def answers(*given):
    value = 0
    for i, answer in enumerate(given):
        value |= answer << (2 * i)
    return value


SEEDS = {
    "two-people-black-wins-then-replay": (
        op(VERSUS) + b"".join(press(x, 1) + press(x, 2) for x in range(1, 5)) + press(5, 1)
        + press(5, 1) + op(REPLAY_BUTTON) + op(REPLAY_TICK, operands=b"\x04")
        + op(REPLAY_BUTTON, answers=answers(CANCEL)) + op(REPLAY_TICK, operands=b"\x02")
        + op(REPLAY_BUTTON, answers=answers(NO)) + op(UNDO)),
    "auto-play-to-a-win": op(AUTO_PLAY) + op(TICK, operands=b"\x3f") * 3,
    "occupied-point-and-right-button": press(8, 8) + press(8, 8) + press(9, 9, button=2) + press(9, 9, button=1),
    "full-board-record-replayed": (
        op(VERSUS) + load(b"".join(line(i % 2, i % 17 + 1, i // 17 + 1) for i in range(289)))
        + op(REPLAY_BUTTON) + op(REPLAY_TICK, operands=b"\x3f") + op(RESTART)),
    "records-at-and-over-capacity": (
        load(line(0, 8, 8), repeats_index=8) + op(REPLAY_BUTTON) + op(REPLAY_TICK, operands=b"\x08")
        + load(line(0, 8, 8), repeats_index=9) + load(b"", mood=CANCEL_OPEN)),
    "edits-during-replay": (
        op(VERSUS) + press(1, 1) + press(2, 2) + press(3, 3) + press(4, 4) + op(REPLAY_BUTTON)
        + op(REPLAY_TICK, operands=b"\x01") + op(DELETE_LINE, operands=word(1))
        + op(INSERT_LINE, operands=word(2) + b"\x07" + line(1, 9, 9)[:-2])
        + op(REPLACE_LINE, operands=word(0) + b"\x07" + line(0, 10, 10)[:-2])
        + op(TYPE_BYTES, operands=word(3) + b"\x02\r\n") + op(REPLAY_TICK, operands=b"\x08") + op(RESTART)),
    "saves-cancelled-failing-and-overwriting": (
        press(8, 8) + op(SAVE, CANCEL_SAVE) + op(SAVE, FAIL_WRITE) + op(SAVE)
        + op(SAVE, answers=answers(YES)) + op(SAVE, FAIL_WRITE, answers(YES)) + op(SAVE, answers=answers(NO))),
    "load-failing-read-then-pending-apply": (
        load(line(0, 8, 8) + BLACK + b"8-8\r\n") + load(b"", mood=FAIL_READ) + load(b"", mood=CANCEL_OPEN)),
    "computer-first-and-ticks-in-boxes": (
        op(COMPUTER_FIRST, answers=answers(YES)) + op(AUTO_PLAY)
        + op(COMPUTER_FIRST, TICK_IN_BOX, answers(NO)) + op(TICK, operands=b"\x10")
        + op(SAVE, TICK_IN_BOX) + op(WINDOW, operands=b"\x00") + op(WINDOW, FAIL_PICTURE, operands=b"\x01")
        + op(WINDOW, operands=b"\x03") + op(WINDOW, operands=b"\x05")),
    "typed-text-replacing-the-list": (
        press(8, 8) + op(REPLACE_TEXT, operands=word(16) + line(0, 1, 1) + b"\xA1\xF0" + b"x1-01\r")
        + op(UNDO) + op(REPLAY_BUTTON) + op(REPLAY_TICK, operands=b"\x04")),
}


def main():
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, operations in SEEDS.items():
        (folder / name).write_bytes(b"\x00\x00" + operations)


if __name__ == "__main__":
    main()
