"""End to end: start-up, a stone with the computer's reply, undo and the close question."""

import subprocess

import gamecase
from board import BLACK, WHITE
from xsession import SCREEN_HEIGHT, SCREEN_WIDTH, WINDOW_HEIGHT, WINDOW_WIDTH


class PlayTest(gamecase.GameCase):

    def test_the_window_starts_centred_and_shows_the_empty_board_once_active(self):
        self.start_game()
        self.assertEqual(self.origin, ((SCREEN_WIDTH - WINDOW_WIDTH) // 2, (SCREEN_HEIGHT - WINDOW_HEIGHT) // 2))
        self.assertEqual(self.window.name(), "Mirel㊣五子棋")
        # The desktop entry finds its window by this class.
        wm_class = subprocess.run(["xprop", "-id", str(self.window.wid), "WM_CLASS"], env=self.session.env,
                                  capture_output=True, text=True, check=True).stdout
        self.assertEqual(wm_class.strip(), 'WM_CLASS(STRING) = "gobang", "gobang"')

    def test_a_stone_gets_a_reply_undo_takes_both_back_and_exit_asks_first(self):
        self.start_game()

        self.click_point(8, 8)
        stones = self.stones_when(lambda s: len(s) == 2, "the black stone and the white reply")
        self.assertEqual(stones.pop((8, 8)), BLACK, "the clicked point holds the black stone")
        self.assertEqual(list(stones.values()), [WHITE], "the other stone is white")

        # Ctrl+X asks; No keeps the program and its game.
        box = self.open_second_window(["ctrl+x"], "退出")
        box.focus()
        self.session.key("n")
        self.wait_for_window_count(1)
        self.assertIsNone(self.game.poll(), "No keeps the program running")
        still = self.stones_when(lambda s: len(s) == 2, "the game after No")
        self.assertEqual(still[(8, 8)], BLACK)

        self.press_keys_in_window("ctrl+z")
        self.stones_when(lambda s: s == {}, "both stones taken back")
        self.empty_board_shadow(self.session.screenshot())

        # Yes ends the program, and it ends well.
        box = self.open_second_window(["ctrl+x"], "退出")
        box.focus()
        self.session.key("y")
        self.assertEqual(self.wait_for_exit(), 0)


if __name__ == "__main__":
    gamecase.main()
