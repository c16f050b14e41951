"""End to end: dragging the borderless window within the screen's limits, and a background
bitmap that shows through the board."""

import os
import subprocess

import board
import gamecase
from xsession import AMBER, SCREEN_HEIGHT, SCREEN_WIDTH, WINDOW_HEIGHT, WINDOW_WIDTH, close_to, wait_until

RIGHT_LIMIT = SCREEN_WIDTH - WINDOW_WIDTH  # the right edge may reach the screen's right edge
BOTTOM_LIMIT = SCREEN_HEIGHT - WINDOW_HEIGHT - 30  # 30 pixels stay free below the window
MARGIN = (5, 220)  # a point of the background left of the board, in window coordinates

# One drag with the left button held, step by step: where the cursor goes on the screen and
# where the window's top-left corner must then be. The drag starts with the window centred.
START = ((SCREEN_WIDTH - WINDOW_WIDTH) // 2, (SCREEN_HEIGHT - WINDOW_HEIGHT) // 2)
CURSOR = (START[0] + MARGIN[0], START[1] + MARGIN[1])
DRAG_STEPS = [
    ("moved by the cursor's way", (CURSOR[0] + 30, CURSOR[1] + 20), (START[0] + 30, START[1] + 20)),
    ("stopped at the left edge", (0, CURSOR[1] + 20), (0, START[1] + 20)),
    ("following at once when the cursor comes back", (40, CURSOR[1] + 20), (40, START[1] + 20)),
    ("stopped at the top edge", (40, 0), (40, 0)),
    ("stopped at the right edge", (SCREEN_WIDTH - 1, 0), (RIGHT_LIMIT, 0)),
    ("stopped 30 pixels above the bottom", (SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1), (RIGHT_LIMIT, BOTTOM_LIMIT)),
    ("following at once from the corner", (SCREEN_WIDTH - 24, SCREEN_HEIGHT - 68),
     (RIGHT_LIMIT - 23, BOTTOM_LIMIT - 67)),
]

# A bitmap of four coloured quarters; stretched over the window, the quarters meet at its middle.
QUARTERS = {"top left": (30, 144, 255), "top right": (220, 20, 60),
            "bottom left": (46, 139, 87), "bottom right": (148, 0, 211)}


class WindowCommandTest(gamecase.GameCase):

    def board_at(self, origin):
        """Waits until the screen shows the window's empty board with its corner at origin."""
        def probe():
            self.origin = origin
            self.empty_board_shadow(self.session.screenshot())
            return True
        try:
            wait_until(probe, 10, f"the board of the window at {origin}")
        except AssertionError:
            self.session.keep_evidence(f"board-at-{origin[0]}-{origin[1]}")
            raise
        self.assertEqual(self.window.geometry()[:2], origin)

    def test_dragging_the_background_moves_the_window_within_the_screen(self):
        self.start_game()
        self.assertEqual(self.origin, START)
        self.session.move_mouse(*CURSOR)
        self.session.xdotool("mousedown", "1")
        try:
            for what, cursor, origin in DRAG_STEPS:
                with self.subTest(what):
                    self.session.move_mouse(*cursor)
                    self.board_at(origin)
        finally:
            self.session.xdotool("mouseup", "1")
        resting = DRAG_STEPS[-1][2]
        self.session.move_mouse(SCREEN_WIDTH // 2, SCREEN_HEIGHT // 2)
        self.board_at(resting)  # after the release the cursor moves alone

    def test_a_right_button_drag_moves_the_window_and_its_release_opens_the_menu(self):
        self.start_game()
        self.session.move_mouse(*CURSOR)
        self.session.xdotool("mousedown", "3")
        self.session.move_mouse(CURSOR[0] - 50, CURSOR[1] - 40)
        self.board_at((START[0] - 50, START[1] - 40))
        self.session.xdotool("mouseup", "3")
        main, menu = self.wait_for_window_count(2)
        self.assertEqual(main.wid, self.window.wid)
        self.session.key("Escape")
        self.wait_for_window_count(1)

    def test_a_chosen_bitmap_shows_through_the_board(self):
        picture = os.path.join(self.session.scratch, "quarters.bmp")
        half = ["-size", "30x20"]
        subprocess.run(["convert",
                        "(", *half, "xc:rgb%s" % (QUARTERS["top left"],), *half, "xc:rgb%s" % (QUARTERS["top right"],),
                        "+append", ")",
                        "(", *half, "xc:rgb%s" % (QUARTERS["bottom left"],), *half,
                        "xc:rgb%s" % (QUARTERS["bottom right"],), "+append", ")",
                        "-append", "-type", "TrueColor", "BMP3:" + picture], check=True)
        self.start_game()
        self.click_point(3, 3)
        self.stones_when(lambda s: len(s) == 2, "a stone and its reply")

        dialog = self.open_second_window(["ctrl+b"], "载入历史棋局")
        dialog.focus()
        self.session.type_text(picture)
        self.session.key("Return")
        self.wait_for_window_count(1)

        def quarter_of(x, y):
            """The quarter that a window pixel shows, or None near the middle lines."""
            mid_x, mid_y = WINDOW_WIDTH / 2, WINDOW_HEIGHT / 2
            if abs(x - mid_x) < 15 or abs(y - mid_y) < 15:
                return None
            return ("top " if y < mid_y else "bottom ") + ("left" if x < mid_x else "right")

        def shows_picture():
            shot = self.session.screenshot()
            stones = board.read_board(shot, self.origin)
            for (k, m), colour in board.see_through(shot, self.origin).items():
                x, y = board.FIRST_LINE + board.CELL * k + board.CELL // 2, board.FIRST_LINE + board.CELL * m + board.CELL // 2
                quarter = quarter_of(x, y)
                if quarter is not None:
                    self.assertTrue(close_to(colour, QUARTERS[quarter], 2),
                                    f"cell ({k}, {m}) shows {colour}, not the {quarter} {QUARTERS[quarter]}")
            return [shot, stones]
        shot, stones = wait_until(shows_picture, 10, "the picture between the lines")
        self.session.checkpoint("background-picture")

        ox, oy = self.origin
        # The picture covers the whole client area, the margins and the frame too...
        for x, y in ((1, 1), (4, 100), (WINDOW_WIDTH - 2, WINDOW_HEIGHT - 2), (200, WINDOW_HEIGHT - 4)):
            self.assertTrue(close_to(shot.pixel(ox + x, oy + y), QUARTERS[quarter_of(x, y)], 2), f"window pixel ({x}, {y})")
        # ...beneath the grid, the stones and the controls.
        lines, _ = board.grid_colours(shot, self.origin)
        self.assertEqual(lines, {gamecase.BLACK_RGB})
        self.assertEqual(len(stones), 2)
        exit_button = [shot.pixel(ox + x, oy + 378) for x in range(450, 460)]
        self.assertIn(AMBER, exit_button, "the exit button keeps the window colour above the picture")


if __name__ == "__main__":
    gamecase.main()
