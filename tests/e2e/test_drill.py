"""zu --drill with the real program: straight into the drill's screen, a line typed goes into the
history with its letters in play, Esc leaves with the record written, and the next run starts with
the letters the first one ended with."""

import os
import re
import sqlite3
import time
import unittest

import e2e

FILES = {"zu.txt": "The quick brown fox jumps over the lazy dog.\n",
         "zucourse.txt": "fff jjj\n",
         "zugame.txt": "cat\n",
         "uk.key": e2e.bundled("uk.key")}
STATUS = re.compile(r"Letters: ([a-z]+) Focus: ([a-z]) Target: (\d+) keys/min")


def rows(path, sql):
    with sqlite3.connect("file:%s?mode=ro" % path, uri=True) as db:
        return db.execute(sql).fetchall()


class Drill(e2e.ZuTestCase):
    def status_row(self, s):
        match = STATUS.search(s.row(3))
        self.assertIsNotNone(match, s.row(3))
        return match

    def type_the_line(self, s):
        """The line on screen typed through; its text."""
        line = s.row(8)[1:79].rstrip()
        for ch in line:
            s.text(ch)
            time.sleep(0.02)
        self.assertTrue(s.wait_for("Keys/min:"))
        return line

    def test_a_line_is_kept_and_the_next_run_starts_with_the_same_letters(self):
        s = self.session(FILES, args=("--drill",))
        self.assertTrue(s.wait_for("Press ESC to exit"))
        self.assertIn(" Drill ", s.row(1))
        first = self.status_row(s)
        self.assertEqual(len(first.group(1)), 6)
        self.assertEqual(first.group(3), "175")
        line = self.type_the_line(s)
        ended_with = self.status_row(s).group(1)
        self.assertTrue(ended_with.startswith(first.group(1)))
        s.keys("Escape")
        self.assertEqual(s.status(), 0)
        self.assertTrue(s.read("zu.rec").startswith(b"1 "), s.read("zu.rec"))

        history = os.path.join(s.folder, ".data", "zu", "history.db")
        self.assertEqual(rows(history, "SELECT entry.mode, line.text FROM line JOIN entry ON entry.id = line.entry_id"),
                         [("drill", line.encode())])
        self.assertEqual(rows(history, "SELECT value FROM drill_state"), [(ended_with.encode(),)])

        again = self.session(FILES, args=("--drill",), env={"XDG_DATA_HOME": os.path.join(s.folder, ".data")})
        self.assertTrue(again.wait_for("Press ESC to exit"))
        self.assertEqual(self.status_row(again).group(1), ended_with)
        again.keys("Escape")
        self.assertEqual(again.status(), 0)

    def test_a_hang_up_while_drilling_saves_the_record_with_the_lines_seconds(self):
        s = self.session(dict(FILES, **{"zu.rec": "4 40\n"}), args=("--drill",))
        self.assertTrue(s.wait_for("Press ESC to exit"))
        line = s.row(8)[1:79].rstrip()
        for ch in line:
            s.text(ch)
            time.sleep(0.03)
        self.assertTrue(s.wait_for("Keys/min:"))
        zu = s.pid()
        s.tmux("kill-server")
        deadline = time.time() + 10
        while zu is not None and os.path.exists("/proc/%d" % zu) and time.time() < deadline:
            time.sleep(0.02)
        course, total = s.read("zu.rec").split()
        self.assertEqual(course, b"4")
        # The line took at least 0.03 s a key; its whole seconds went into the total.
        self.assertGreaterEqual(int(total), 40 + int(0.03 * (len(line) - 1)))

    def test_the_target_is_the_learners_own_and_colours_show_the_standing(self):
        s = self.session(FILES, args=("--drill", "--target", "240", "--guide", "never"))
        self.assertTrue(s.wait_for("Target: 240 keys/min"))
        screen = s.capture()
        # With guidance off nothing blinks; the keys of letters not in play are dark grey.
        self.assertFalse(any(cell.blink for row in screen for cell in row))
        letters = self.status_row(s).group(1)
        grey = [cell for row in screen[11:19] for cell in row if cell.ch.isalpha() and cell.ch.lower() not in letters]
        self.assertTrue(grey)
        self.assertTrue(all(cell.fg == 8 for cell in grey), [(c.ch, c.fg) for c in grey])
        s.keys("Escape")
        self.assertEqual(s.status(), 0)


if __name__ == "__main__":
    unittest.main()
