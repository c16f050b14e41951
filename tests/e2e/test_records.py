"""End to end: saving a game as a record in the program's folder, the folder last used kept for the
next run, and loading a won game."""

import os
import shutil
import time

import board
import gamecase
from board import BLACK, WHITE
from xsession import BOARD_LEFT, CELL, TITLE, wait_until

BLACK_MARK = "●".encode("gbk")  # A1 F1
WHITE_MARK = "○".encode("gbk")  # A1 F0

# Black makes five along row 8, columns 8 to 12, with its last stone; white sits in column 1.
WON_RECORD = [("●", 8, 8), ("○", 1, 1), ("●", 9, 8), ("○", 1, 2), ("●", 10, 8),
              ("○", 1, 3), ("●", 11, 8), ("○", 1, 4), ("●", 12, 8)]


def record_bytes(lines):
    return b"".join(mark.encode("gbk") + f"{x:02d}-{y:02d}".encode("ascii") + b"\r\n" for mark, x, y in lines)


class RecordTest(gamecase.GameCase):

    def setUp(self):
        super().setUp()
        # The program's folder is a scratch folder of its own; it is started from another one.
        self.folder = os.path.join(self.session.scratch, f"program-{self._testMethodName}")
        os.makedirs(self.folder)
        self.program = os.path.join(self.folder, "gobang")
        shutil.copy2(gamecase.GAME_BINARY, self.program)
        self.elsewhere = os.path.join(self.session.scratch, f"elsewhere-{self._testMethodName}")
        os.makedirs(self.elsewhere)
        # Each test starts as a first run: the folder that an earlier test used is not kept.
        shutil.rmtree(os.path.join(self.session.env["XDG_CONFIG_HOME"], "gobang"), ignore_errors=True)

    def save_under_the_proposed_name(self):
        """Saves the game by Ctrl+S, accepting the name the dialog proposes; returns the days it may name."""
        days = {time.strftime("%Y%m%d")}
        dialog = self.open_second_window(["ctrl+s"], "保存当前棋局")
        dialog.focus()
        self.session.checkpoint("save-dialog")
        self.session.key("Return")  # accept the proposed name
        days.add(time.strftime("%Y%m%d"))
        self.wait_for_window_count(1)
        return days

    def records_in(self, folder, what, known=("gobang",)):
        """Waits for a new file in folder; returns the names of the files there but the known ones."""
        def saved():
            names = sorted(set(os.listdir(folder)) - set(known))
            return names if names else None
        return wait_until(saved, 10, what)

    def test_saving_writes_the_two_lines_under_todays_name_in_the_programs_folder(self):
        self.start_game(program=self.program, cwd=self.elsewhere)
        self.click_point(8, 8)
        stones = self.stones_when(lambda s: len(s) == 2, "the black stone and the white reply")
        [(wx, wy)] = [point for point, look in stones.items() if look == WHITE]
        self.assertEqual(stones[(8, 8)], BLACK)

        days = self.save_under_the_proposed_name()
        names = self.records_in(self.folder, "a record in the program's folder")
        self.assertEqual(len(names), 1, names)
        self.assertIn(names[0], {day + ".GBW" for day in days})
        with open(os.path.join(self.folder, names[0]), "rb") as record:
            content = record.read()
        expected = BLACK_MARK + b"08-08\r\n" + WHITE_MARK + f"{wx:02d}-{wy:02d}".encode("ascii") + b"\r\n"
        self.assertEqual(content, expected)
        self.assertEqual(len(content), 18)
        self.assertEqual(os.listdir(self.elsewhere), [], "nothing is written into the working folder")

    def test_after_a_load_the_dialogs_open_in_the_records_folder_also_in_the_next_run(self):
        record = os.path.join(self.elsewhere, "opening.GBW")
        with open(record, "wb") as out:
            out.write(record_bytes([("●", 8, 8), ("○", 9, 9)]))
        self.start_game(program=self.program, cwd=self.session.scratch)
        dialog = self.open_second_window(["ctrl+l"], "载入历史棋局")
        dialog.focus()
        self.session.type_text(record)
        self.session.key("Return")
        self.wait_for_window_count(1)
        self.stones_when(lambda s: s == {(8, 8): BLACK, (9, 9): WHITE}, "the stones of the record")

        # The game ends and starts again; its save dialog proposes the record's folder.
        self.game.kill()
        self.game.wait()
        self.start_game(program=self.program, cwd=self.session.scratch)
        self.click_point(7, 7)
        self.stones_when(lambda s: len(s) == 2, "the black stone and the white reply")
        days = self.save_under_the_proposed_name()
        names = self.records_in(self.elsewhere, "a record beside the one loaded", known=("opening.GBW",))
        self.assertEqual(len(names), 1, names)
        self.assertIn(names[0], {day + ".GBW" for day in days})
        self.assertEqual(set(os.listdir(self.folder)), {"gobang"}, "nothing is written into the program's folder")

    def test_loading_a_record_won_by_black_shows_the_notice_then_the_end_colour(self):
        self.start_game(program=self.program, cwd=self.elsewhere)
        live_shadow = self.shadow
        record = os.path.join(self.elsewhere, "five.GBW")
        with open(record, "wb") as out:
            out.write(record_bytes(WON_RECORD))

        before = self.session.screenshot()
        dialog = self.open_second_window(["ctrl+l"], "载入历史棋局")
        dialog.focus()
        self.session.type_text(record)
        self.session.key("Return")

        # The open dialog gives way to the notice.
        def notice():
            windows = self.session.visible_windows(self.game.pid)
            others = [w for w in windows if w.wid != self.window.wid]
            return others if len(others) == 1 and others[0].name() == "提示" else None
        [box] = wait_until(notice, 10, "the notice")
        self.assert_shown(box, before)
        # Beside the board, so that the five it announces stays in view.
        x, y, width, height = box.geometry()
        left, top = self.origin[0] + BOARD_LEFT, self.origin[1] + BOARD_LEFT
        right, bottom = left + 17 * CELL, top + 17 * CELL
        self.assertTrue(x >= right or x + width <= left or y >= bottom or y + height <= top,
                        f"the notice at {(x, y, width, height)} leaves the board {(left, top, right, bottom)} uncovered")
        self.session.checkpoint("notice")
        box.focus()
        self.session.key("Return")
        self.wait_for_window_count(1)

        expected = {(x, y): BLACK if mark == "●" else WHITE for mark, x, y in WON_RECORD}
        self.stones_when(lambda s: s == expected, "the stones of the record")
        self.session.checkpoint("won-record")
        shot = self.session.screenshot()
        lines, shadows = board.grid_colours(shot, self.origin)
        self.assertEqual(lines, {live_shadow}, "after the win every line is in the end colour")
        self.assertEqual(shadows, {live_shadow}, "and so is every shadow line")
        self.assertEqual(set(os.listdir(self.folder)), {"gobang"})

    def start_with_record(self, name, content):
        """Starts the program with a record file named on its command line, relative to its working
        folder, as a file manager opens it; gives the window the focus."""
        with open(os.path.join(self.elsewhere, name), "wb") as out:
            out.write(content)
        self.game = self.session.launch(self.program, cwd=self.elsewhere, args=[name])
        [self.window] = self.session.wait_for_windows(self.game.pid, 1)
        self.origin = self.window.geometry()[:2]
        self.window.focus()

    def test_a_record_named_on_the_command_line_opens_with_the_window(self):
        # Black at h8, white at i9 (SGF's letters count from a), black to move: the person's turn.
        self.start_with_record("opening.sgf", b"(;FF[4]GM[4]SZ[17];B[hh];W[ii])")
        self.stones_when(lambda s: s == {(8, 8): BLACK, (9, 9): WHITE}, "the stones of the record")
        self.session.checkpoint("record-from-the-command-line")
        self.assertEqual(self.window.name(), TITLE)
        # The record's folder is the dialogs' folder, as after a load from the dialog.
        days = self.save_under_the_proposed_name()
        names = self.records_in(self.elsewhere, "a record beside the one opened", known=("opening.sgf",))
        self.assertIn(names[0], {day + ".GBW" for day in days})

    def test_a_record_named_on_the_command_line_that_cannot_be_read_shows_its_error_over_the_new_game(self):
        self.start_with_record("cut.sgf", b"(;FF[4]GM[4]SZ[17]\n;B[hh")

        def error_box():
            windows = self.session.visible_windows(self.game.pid)
            others = [w for w in windows if w.wid != self.window.wid]
            return others if len(others) == 1 and others[0].name() == TITLE else None
        [box] = wait_until(error_box, 10, "the error box")
        box.focus()
        self.session.key("Return")
        self.wait_for_window_count(1)
        self.window.focus()
        wait_until(lambda: self.empty_board_shadow(self.session.screenshot()), 10, "the empty board of the new game")
        self.click_point(8, 8)
        self.stones_when(lambda s: len(s) == 2 and s.get((8, 8)) == BLACK, "the black stone and the white reply")


if __name__ == "__main__":
    gamecase.main()
