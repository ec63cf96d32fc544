"""The real zu in tmux: the invitation, the menu, help, Exit and its record, the error endings,
sizes, terminal types and every way out restoring the terminal."""

import os
import subprocess
import time
import unittest

import e2e
from tmuxscreen import Session

FILES = {"zu.txt": "The quick brown fox jumps over the lazy dog.\n",
         "zucourse.txt": "fff jjj fff jjj\nddd kkk ddd kkk\n",
         "zugame.txt": "alpha beta\n\ngamma\n",
         "uk.key": e2e.bundled("uk.key")}


class StartAndMenu(e2e.ZuTestCase):
    def test_invitation_blinks_yellow_on_blue_then_menu_and_exit_write_the_record(self):
        s = self.session(dict(FILES, **{"zu.rec": "5 7200\n"}))
        self.assertTrue(s.wait_for("Press any key ..."))
        cell = s.capture()[22][24]
        self.assertEqual((cell.ch, cell.fg, cell.bg, cell.blink), ("P", 14, 1, True))
        self.assertEqual(s.row(23)[24:41], "Press any key ...")
        s.keys("x")
        self.assertTrue(s.wait_for("The total time you spent on practice was: 2 Hr 0 Min 0 Sec"))
        s.keys("x")
        self.assertTrue(s.wait_for("Main Menu"))
        rows = s.capture()
        self.assertEqual(s.row(13)[29:47], "2 Letter  Practice")
        self.assertEqual([rows[12][x].fg for x in (29, 30, 31, 32)], [14, 13, 13, 7])
        self.assertEqual(rows[0][0].fg, 15)
        self.assertEqual(rows[8][27].fg, 14)
        s.keys("Escape")
        self.assertTrue(s.wait_for("You spent 0 Hr 0 Min 0 Sec typing this time."))
        s.keys("x")
        self.assertEqual(s.status(), 0)
        self.assertEqual(s.read("zu.rec"), b"5 7200\n")

    def test_wrong_keys_cursor_keys_and_help(self):
        s = self.session(FILES)
        self.to_menu(s)
        s.keys("9")
        self.assertTrue(s.wait_for("Please press number 0-7 or press initial letter in the menu."))
        s.keys("x")
        self.assertTrue(s.wait_for("Main Menu"))
        s.keys("Up", "Home", "F1")
        time.sleep(0.2)
        self.assertIn("Main Menu", s.row(10))
        s.keys("7")
        self.assertTrue(s.wait_for("HELP  (for QWERTY English keyboard)"))
        self.assertEqual(s.row(24).rstrip(), " " * 23 + "Press any key to continue")
        s.keys("Down")
        time.sleep(0.1)
        self.assertTrue(s.wait_for("HELP"))
        s.keys("Escape")
        self.assertTrue(s.wait_for("Main Menu"))
        s.keys("e")
        self.assertTrue(s.wait_for("You spent"))
        s.keys("x")
        self.assertEqual(s.status(), 0)

    def test_missing_course_and_game_text_end_after_a_key_without_a_record(self):
        for missing, message in (("zucourse.txt", "Error: zucourse.txt course can not open."),
                                 ("zugame.txt", "Error: game text can not open.")):
            files = dict(FILES)
            del files[missing]
            s = self.session(files)
            s.keys("x")
            self.assertTrue(s.wait_for("The total time"))
            s.keys("x")
            self.assertTrue(s.wait_for(message), message)
            s.keys("x")
            self.assertEqual(s.status(), 0)
            self.assertFalse(os.path.exists(os.path.join(s.folder, "zu.rec")))

    def test_sizes_keep_the_screen_in_the_corner_and_a_small_window_shows_a_notice(self):
        s = self.session(FILES)
        self.to_menu(s)
        before = s.plain()[:25]
        s.resize(100, 30)
        time.sleep(0.3)
        self.assertEqual([line[:80] for line in s.plain()[:25]], [line[:80] for line in before])
        s.resize(60, 20)
        self.assertTrue(s.wait_for("zu needs a window of at least 80 x 24."))
        s.resize(80, 25)
        self.assertTrue(s.wait_for("Main Menu"))
        self.assertEqual(s.plain()[:25], before)
        s.keys("0")
        self.assertTrue(s.wait_for("You spent"))

    def test_every_terminal_type_gives_a_usable_screen(self):
        for term in ("xterm-256color", "xterm", "screen", "tmux-256color", "linux", "vt220"):
            s = self.session(FILES, term=term)
            self.to_menu(s)
            self.assertEqual(s.row(12)[29:37], "1 Course", term)
            s.keys("Escape")
            self.assertTrue(s.wait_for("You spent"), term)
            s.keys("x")
            self.assertEqual(s.status(), 0, term)

    def test_eight_colour_terminal_shows_bright_colours_in_bold(self):
        s = self.session(FILES, term="xterm")
        self.assertTrue(s.wait_for("Press any key"))
        cell = s.capture()[22][24]
        self.assertEqual((cell.fg & 7, cell.bg, cell.bold or cell.fg == 14, cell.blink), (6, 1, True, True))

    def test_unknown_or_missing_term_is_refused(self):
        for term in ("no-such-terminal", None):
            s = self.session(FILES, term=term)
            self.assertEqual(s.status(), 2, term)
            self.assertTrue(s.wait_for("zu: unknown terminal type"), term)

    def test_termination_and_hangup_restore_the_terminal_and_save_the_record(self):
        for how, status in (("TERM", 143), ("HUP", 129)):
            s = self.session(dict(FILES, **{"zu.rec": "3 100\n"}), shell=True)
            self.to_menu(s)
            os.kill(s.pid(), getattr(__import__("signal"), "SIG" + how))
            self.assertEqual(s.status(), status, how)
            self.assertEqual(s.read("zu.rec"), b"3 100\n")
            self.assertTrue(s.wait_for("stty:"), how)
            self.assertEqual(sorted(s.row(1).split()[1:]), ["echo", "icanon"], how)

    def test_break_keys_are_ordinary_keys(self):
        s = self.session(FILES)
        self.to_menu(s)
        s.keys("C-c", "C-\\", "C-z")
        self.assertTrue(s.wait_for("Please press number 0-7"))
        self.assertIsNotNone(s.pid())


class NotATerminal(unittest.TestCase):
    def test_refuses_without_a_terminal(self):
        result = subprocess.run([e2e.ZU], stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=10)
        self.assertEqual(result.returncode, 2)
        self.assertEqual(len(result.stderr.strip().split("\n")), 1)

    def test_help_and_version_need_no_terminal(self):
        for arg in ("--help", "-h", "--version"):
            result = subprocess.run([e2e.ZU, arg], stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=10)
            self.assertEqual(result.returncode, 0, arg)
            self.assertTrue(result.stdout, arg)

    def test_bad_command_line_is_refused_before_the_screen(self):
        result = subprocess.run([e2e.ZU, "a", "b", "c", "d", "purple"], capture_output=True, text=True, timeout=10)
        self.assertEqual(result.returncode, 2)
        self.assertIn("purple", result.stderr)


if __name__ == "__main__":
    unittest.main()
