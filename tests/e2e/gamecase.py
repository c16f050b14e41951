"""The common part of the end-to-end tests: one X server per test file, the game started anew
for each test, and the checks of a freshly started board.

A test file is run as: python3 test_x.py GAME_BINARY ARTIFACT_FOLDER
"""

import os
import sys
import time
import unittest

import board
from xsession import AMBER, WINDOW_HEIGHT, WINDOW_WIDTH, XSession, wait_until

GAME_BINARY = None
ARTIFACTS = None
BLACK_RGB = (0, 0, 0)


def main():
    global GAME_BINARY, ARTIFACTS
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} GAME_BINARY ARTIFACT_FOLDER")
    GAME_BINARY = os.path.abspath(sys.argv[1])
    ARTIFACTS = os.path.abspath(sys.argv[2])
    if not os.access(GAME_BINARY, os.X_OK):
        sys.exit(f"no game binary at {GAME_BINARY}")
    unittest.main(argv=[sys.argv[0], "-v"])


class GameCase(unittest.TestCase):
    """Each test gets the X server of its file and starts the game itself."""

    session = None

    @classmethod
    def setUpClass(cls):
        cls.session = XSession(artifacts=os.path.join(ARTIFACTS, cls.__name__))
        cls.session.start()

    @classmethod
    def tearDownClass(cls):
        if cls.session is not None:
            cls.session.close()

    def setUp(self):
        self.game = None

    def tearDown(self):
        result = getattr(getattr(self, "_outcome", None), "result", None)
        if result is not None and any(test is self for test, _ in result.failures + result.errors):
            self.session.keep_evidence(self._testMethodName)
        if self.game is not None and self.game.poll() is None:
            self.game.kill()
            self.game.wait()

    # Start-up.

    def start_game(self, program=None, cwd=None):
        """Starts the game, gives its window the focus and waits for the empty board.

        Returns the window; self.origin is its top-left corner on the screen.
        """
        self.game = self.session.launch(program or GAME_BINARY, cwd=cwd)
        [self.window] = self.session.wait_for_windows(self.game.pid, 1)
        x, y, width, height = self.window.geometry()
        self.assertEqual((width, height), (WINDOW_WIDTH, WINDOW_HEIGHT))
        self.origin = (x, y)
        self.window.focus()
        self.shadow = wait_until(lambda: self.empty_board_shadow(self.session.screenshot()), 20,
                                 "the empty board")
        return self.window

    def empty_board_shadow(self, shot):
        """Checks the empty board of a live game; returns the colour of the grid's shadow lines."""
        lines, shadows = board.grid_colours(shot, self.origin)
        self.assertEqual(lines, {BLACK_RGB}, "every grid line is in the button-text colour")
        self.assertEqual(len(shadows), 1, f"one shadow colour: {shadows}")
        [shadow] = shadows
        self.assertTrue(board.is_grey(shadow) and shadow not in (BLACK_RGB, (255, 255, 255)),
                        f"the shadow is a grey: {shadow}")
        self.assertEqual(set(board.see_through(shot, self.origin).values()), {AMBER},
                         "the window's amber shows between the lines")
        self.assertEqual(board.read_board(shot, self.origin), {})
        # Beside the border the board is see-through too: one pixel outside it on each side.
        ox, oy = self.origin
        for x, y in ((19, 200), (422, 200), (200, 19), (200, 422)):
            self.assertEqual(shot.pixel(ox + x, oy + y), AMBER, f"window pixel ({x}, {y})")
        return shadow

    # Input.

    def click_point(self, x, y):
        cx, cy = board.crossing(x, y)
        self.session.click(self.origin[0] + cx, self.origin[1] + cy)

    def press_keys_in_window(self, *keys):
        self.window.focus()
        self.session.key(*keys)

    def stones_when(self, predicate, what, timeout=10):
        """Waits until the stones on the screen satisfy predicate; returns them."""
        def probe():
            stones = board.read_board(self.session.screenshot(), self.origin)
            return [stones] if predicate(stones) else None
        return wait_until(probe, timeout, what)[0]

    def open_second_window(self, keys, title):
        """Presses keys in the game window and waits for a second window with the given title."""
        before = self.session.screenshot()
        self.press_keys_in_window(*keys)
        main, other = self.session.wait_for_windows(self.game.pid, 2)
        self.assertEqual(main.wid, self.window.wid)
        self.assertEqual(other.name(), title)
        self.assert_shown(other, before)
        return other

    def assert_shown(self, window, before):
        """Waits until the window lies on the screen and most of its pixels differ from before."""
        x, y, width, height = window.geometry()
        self.assertTrue(0 <= x and 0 <= y and x + width <= self.session.width and y + height <= self.session.height,
                        f"the window {window.name()} lies on the screen: {(x, y, width, height)}")

        def drawn():
            shot = self.session.screenshot()
            points = [(x + i * width // 10, y + j * height // 10) for i in range(1, 10) for j in range(1, 10)]
            changed = sum(shot.pixel(px, py) != before.pixel(px, py) for px, py in points)
            return changed >= len(points) // 2
        wait_until(drawn, 10, f"the window {window.name()} on the screen")

    def wait_for_window_count(self, count):
        return self.session.wait_for_windows(self.game.pid, count)

    def wait_for_exit(self, timeout=15):
        deadline = time.monotonic() + timeout
        while self.game.poll() is None:
            if time.monotonic() > deadline:
                self.fail("the program did not end")
            time.sleep(0.1)
        return self.game.returncode
