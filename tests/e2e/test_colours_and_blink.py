"""The PC's own colours where the terminal can take them, the terminal's given back on every way
out, and bit 7 shown steady on a bright background where blinking is switched off or missing:
the bytes on a bare pseudo-terminal, the screens in tmux."""

import fcntl
import os
import shutil
import signal
import struct
import subprocess
import tempfile
import termios
import time
import unittest

import e2e
from test_terminal_bytes import PtyRun

FILES = {"zu.txt": "The quick brown fox.\n", "zucourse.txt": "fff jjj\n", "zugame.txt": "H\n",
         "uk.key": e2e.bundled("uk.key")}

# The PC's colours as xterm's description sets them, by ANSI colour number: black, red, green,
# brown, blue, magenta, cyan, light grey, then the bright ones in the same order.
PC_RGB = ["00/00/00", "AA/00/00", "00/AA/00", "AA/55/00", "00/00/AA", "AA/00/AA", "00/AA/AA", "AA/AA/AA",
          "55/55/55", "FF/55/55", "55/FF/55", "FF/FF/55", "55/55/FF", "FF/55/FF", "55/FF/FF", "FF/FF/FF"]
PC_PALETTE = b"".join(b"\x1b]4;%d;rgb:%s\x1b\\" % (n, rgb.encode()) for n, rgb in enumerate(PC_RGB))
COLOUR_SET = b"\x1b]4;"
RESTORE = b"\x1b]104\x07"
LAST_WORDS = "typing this time."


class Palette(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="zu-palette-")
        for name, content in FILES.items():
            with open(os.path.join(self.folder, name), "wb" if isinstance(content, bytes) else "w") as f:
                f.write(content)

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def to_menu(self, run):
        self.assertTrue(run.wait_for("Press any key"))
        run.key(b"x")
        self.assertTrue(run.wait_for("The total time you spent on practice was:"))
        run.key(b"x")
        self.assertTrue(run.wait_for("Main Menu"))

    def type_a_line(self, run):
        """A few keys of sentence practice, back to the menu: frames after the first ones."""
        run.key(b"3")
        self.assertTrue(run.wait_for("Sentence Practice"))
        for key in b"The":
            run.key(bytes([key]))
            time.sleep(0.05)
        run.key(b"\x1b")
        self.assertTrue(run.wait_for("Main Menu"))

    def resize_away_and_back(self, run):
        """Too small a window, then the right size again: the screen drawn afresh."""
        for rows, columns, shown in ((20, 60, "zu needs a window"), (25, 80, "Main Menu")):
            run.key(b"")
            fcntl.ioctl(run.master, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
            self.assertTrue(run.wait_for(shown), shown)

    def assert_set_once_then_given_back(self, output):
        self.assertEqual(output.count(PC_PALETTE), 1, "the sixteen colours, set once")
        self.assertEqual(output.count(COLOUR_SET), 16, "no colour set again while typing or after a resize")
        after = output[output.index(PC_PALETTE) + len(PC_PALETTE):]
        self.assertEqual(after.count(RESTORE), 1, "the terminal's own colours given back once")
        return after

    def test_pc_colours_are_set_at_start_and_given_back_at_exit(self):
        run = PtyRun(self.folder, [])
        try:
            self.to_menu(run)
            self.type_a_line(run)
            self.resize_away_and_back(run)
            run.key(b"0")
            self.assertTrue(run.wait_for(LAST_WORDS))
            run.key(b"x")
        finally:
            run.finish()
        self.assertEqual(run.status, 0)
        before = run.output[:run.output.index(PC_PALETTE)].decode("utf-8")
        self.assertNotIn("Press any key", before, "the colours come before the first frame")
        after = self.assert_set_once_then_given_back(run.output)
        self.assertGreater(after.index(RESTORE), after.rindex(LAST_WORDS.encode()), "after the last frame")

    def test_pc_colours_are_given_back_when_zu_is_terminated(self):
        run = PtyRun(self.folder, [])
        try:
            self.to_menu(run)
            os.kill(run.pid, signal.SIGTERM)
        finally:
            run.finish()
        self.assertEqual(run.status, 128 + signal.SIGTERM)
        self.assert_set_once_then_given_back(run.output)

    def test_terminal_palette_leaves_the_colours_alone(self):
        run = PtyRun(self.folder, ["--palette", "terminal"])
        try:
            self.to_menu(run)
            run.key(b"0")
            self.assertTrue(run.wait_for(LAST_WORDS))
            run.key(b"x")
        finally:
            run.finish()
        self.assertEqual(run.status, 0)
        self.assertNotIn(COLOUR_SET, run.output)
        self.assertNotIn(b"\x1b]", run.output[run.output.index(b"Press any key"):], "nor any other colour string")


def without_blink(folder):
    """A terminal description like tmux's but without the blink capability, compiled into folder."""
    source = subprocess.run(["infocmp", "-1x", "tmux-256color"], capture_output=True, text=True, check=True).stdout
    lines = [line for line in source.split("\n") if not line.strip().startswith("blink=")]
    names = next(n for n, line in enumerate(lines) if line and not line.startswith("#"))
    lines[names] = "zu-steady|tmux without blink,"
    path = os.path.join(folder, "zu-steady.src")
    with open(path, "w") as f:
        f.write("\n".join(lines))
    subprocess.run(["tic", "-x", "-o", folder, path], check=True, capture_output=True)
    return folder


def steady(cell, fg, bg):
    return (cell.fg, cell.bg, cell.blink, cell.reverse) == (fg, bg, False, False)


class SteadyBlink(e2e.ZuTestCase):
    def setUp(self):
        super().setUp()
        self.terminfo = tempfile.mkdtemp(prefix="zu-terminfo-")

    def tearDown(self):
        super().tearDown()
        shutil.rmtree(self.terminfo, ignore_errors=True)

    def ways(self):
        """Each way of asking for steady blinking: the option, the variable, a terminal without blink."""
        return [("option", {"args": ["--no-blink"]}),
                ("variable", {"env": {"ZU_NO_BLINK": "1"}}),
                ("terminal", {"term": "zu-steady", "env": {"TERMINFO": without_blink(self.terminfo)}})]

    def test_invitation_is_yellow_on_light_blue_and_steady(self):
        for way, options in self.ways():
            s = self.session(FILES, **options)
            self.assertTrue(s.wait_for("Press any key"), way)
            rows = s.capture()
            invitation = [c for c in rows[22][24:41]]
            self.assertEqual("".join(c.ch for c in invitation), "Press any key ...", way)
            self.assertTrue(all(steady(c, 14, 9) for c in invitation), way)
            self.assertFalse(any(c.blink for row in rows[:25] for c in row), way)

    def test_letter_practice_marks_the_finger_and_key_on_bright_backgrounds(self):
        for way, options in self.ways():
            s = self.session(FILES, **options)
            self.to_menu(s)
            s.keys("2")
            self.assertTrue(s.wait_for("Input the letters you want to practice"), way)
            s.text("fj")
            s.keys("Enter")
            self.assertTrue(s.wait_for("fj fj fj"), way)
            time.sleep(0.2)
            rows = s.capture()[:25]
            self.assertFalse(any(c.blink for row in rows for c in row), way)
            lit = [(y, x) for y, row in enumerate(rows) for x, c in enumerate(row) if c.bg == 11]
            self.assertEqual([rows[y][x].ch for y, x in lit], ["F"], way)
            self.assertTrue(steady(rows[lit[0][0]][lit[0][1]], 0, 11), way)
            bars = [(y, x) for y, row in enumerate(rows[10:20], 10) for x, c in enumerate(row) if c.ch == "\u2593"]
            marked = [(y, x) for y, x in bars if rows[y][x].bg == 9]
            self.assertTrue(marked, way)
            self.assertEqual({x for _, x in marked}, {7}, "%s: the left index finger's bar alone" % way)
            self.assertTrue(all(steady(rows[y][x], 11, 9) for y, x in marked), way)
            self.assertTrue(all(rows[y][x].bg == 1 for y, x in bars if (y, x) not in marked), way)

    def test_blink_stays_where_the_variable_is_empty_or_zero(self):
        for value in ("", "0"):
            s = self.session(FILES, env={"ZU_NO_BLINK": value})
            self.assertTrue(s.wait_for("Press any key"), value)
            cell = s.capture()[22][24]
            self.assertEqual((cell.ch, cell.fg, cell.bg, cell.blink), ("P", 14, 1, True), repr(value))

    def test_eight_colour_terminal_shows_steady_blinking_in_reverse_video(self):
        s = self.session(FILES, args=["--no-blink"], term="xterm")
        self.assertTrue(s.wait_for("Press any key"))
        cell = s.capture()[22][24]
        self.assertEqual((cell.ch, cell.fg & 7, cell.bg, cell.blink, cell.reverse), ("P", 6, 1, False, True))


if __name__ == "__main__":
    unittest.main()
