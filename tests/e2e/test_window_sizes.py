"""The real zu in tmux in a window of 80 x 24, the size most terminals open at: every screen whole
beside the same screen at 80 x 25, the game with its ground and status line, and in a window too
small the notice, under which keys wait until the window fits."""

import re
import time

import e2e

LINE = "The quick brown fox."
FILES = {"zu.txt": LINE + "\n",
         "zucourse.txt": "fff jjj\nddd kkk\n",
         "zugame.txt": "alpha beta gamma delta\n",
         "uk.key": e2e.bundled("uk.key")}
NOTICE = ["zu needs a window of at least 80 x 24.", "Please make this window larger."]

# Each screen as a learner reaches it from the menu: the keys, then a text it shows; then the way
# back to the menu.
SCREENS = [
    ("course prompt", ["1"], "What do you like?", None),
    ("course line", ["Enter"], "The current line: 2", None),
    ("course statistics", ["ddd kkk", "x"], "Accuracy: 100%", ["Escape"]),
    ("letter prompt", ["2"], "Input the letters you want to practice", None),
    ("letter drill", ["fj", "Enter"], "fj fj fj", ["Escape", "Escape"]),
    ("sentence practice", ["3"], "Sentence Practice", None),
    ("sentence typed", ["The qu"], "The qu", ["Escape"]),
    ("text question", ["4"], "How many lines would you practise?", None),
    ("text page", ["Enter"], "----+----+", ["Escape"]),
    ("help", ["7"], "HELP  (for QWERTY English keyboard)", ["Escape"]),
]


# Figures of a typed line, which depend on how fast the keys came.
SPEED = re.compile(r"(Keys/min|WPM): *\d+")


def looks(rows):
    return [[(c.fg, c.bg, c.bold, c.blink, c.reverse) for c in row[:80]] for row in rows]


class WindowSizes(e2e.ZuTestCase):
    def send(self, s, keys):
        for k in keys:
            if len(k) > 1 and k[0].islower():
                for ch in k:
                    s.text(ch)
                    time.sleep(0.02)
            else:
                s.keys(k)

    def assert_rows_match(self, tall, short, name):
        """The 24-row window shows rows 1-24 of the 25-row one, whose row 25 is blank."""
        time.sleep(0.3)
        self.assertEqual(tall.row(25).strip(), "", name + ": row 25 is not blank at 80 x 25")
        texts = [[SPEED.sub(r"\1: #", s.row(y)) for y in range(1, 25)] for s in (tall, short)]
        self.assertEqual(texts[1], texts[0], name)
        self.assertEqual(looks(short.capture()[:24]), looks(tall.capture()[:24]), name + " (colours)")

    def test_the_menu_every_practice_mode_and_help_show_whole_in_24_rows(self):
        tall = self.session(FILES)
        short = self.session(FILES, height=24)
        for s in (tall, short):
            self.to_menu(s)
        self.assert_rows_match(tall, short, "menu")
        for name, keys, shown, back in SCREENS:
            for s in (tall, short):
                self.send(s, keys)
                self.assertTrue(s.wait_for(shown), name)
            self.assert_rows_match(tall, short, name)
            if back:
                for s in (tall, short):
                    self.send(s, back)
                    self.assertTrue(s.wait_for("Main Menu"), name)

    def test_the_game_keeps_its_status_line_and_ground_in_24_rows(self):
        s = self.session(FILES, height=24)
        self.to_menu(s)
        s.keys("6")
        self.assertTrue(s.wait_for("Please input the difficulty"))
        s.keys("3", "Enter")
        self.assertTrue(s.wait_for("Difficulty: 3"))
        time.sleep(0.3)
        self.assertRegex(s.row(1), r"^__Difficulty: 3 _+Hit: .*Score:")
        # The ground's blocks stand on the window's last row, row 25 of the screen.
        self.assertIn("\u2588", s.row(24))
        self.assertEqual(s.row(2).strip(), "", "row 3 of the screen, where words start falling")

    def test_a_window_too_small_shows_the_notice_and_keys_wait_until_it_fits(self):
        s = self.session(FILES, height=24)
        self.to_menu(s)
        s.resize(79, 24)
        self.assertTrue(s.wait_for(NOTICE[0]))
        self.assertEqual([s.row(1).rstrip(), s.row(2).rstrip()], NOTICE)
        self.assertEqual([s.row(y).strip() for y in range(3, 25)], [""] * 22)
        # Exit and the key after it, typed under the notice: zu goes on until the window fits.
        s.keys("0")
        time.sleep(0.3)
        s.keys("x")
        time.sleep(0.5)
        self.assertIsNotNone(s.pid(), "a key typed under the notice was acted on")
        self.assertEqual(s.row(1).rstrip(), NOTICE[0])
        s.resize(80, 24)
        self.assertEqual(s.status(), 0)

    def test_a_course_line_typed_under_the_notice_is_typed_once_the_window_fits(self):
        s = self.session(FILES, height=24)
        self.to_menu(s)
        s.keys("1")
        self.assertTrue(s.wait_for("What do you like?"))
        s.keys("Enter")
        self.assertTrue(s.wait_for("The current line: 2"))
        time.sleep(0.2)
        screen = [s.row(y) for y in range(1, 25)]
        typed = next(y for y in range(1, 25) if "\u2551ddd kkk" in s.row(y)) + 1
        self.assertEqual(s.row(typed).strip(), "\u2551" + " " * 78 + "\u2551")
        s.resize(79, 24)
        self.assertTrue(s.wait_for(NOTICE[0]))
        s.text("ddd")
        time.sleep(0.5)
        self.assertEqual([s.row(y).rstrip() for y in range(1, 3)], NOTICE)
        s.resize(80, 24)
        deadline = time.time() + 5
        while not s.row(typed).startswith("\u2551ddd ") and time.time() < deadline:
            time.sleep(0.05)
        # The whole screen came back, with the keys typed under the notice on its typed line only.
        after = [s.row(y) for y in range(1, 25)]
        self.assertEqual(after[typed - 1], "\u2551ddd" + " " * 75 + "\u2551")
        self.assertEqual([y for y in range(1, 25) if after[y - 1] != screen[y - 1]], [typed])

    def test_the_notice_fits_a_window_of_40_by_10(self):
        s = self.session(FILES, width=40, height=10)
        self.assertTrue(s.wait_for(NOTICE[0]))
        self.assertEqual([s.row(1)[:40].rstrip(), s.row(2)[:40].rstrip()], NOTICE)
        s.resize(80, 25)
        self.assertTrue(s.wait_for("Press any key"))


if __name__ == "__main__":
    import unittest
    unittest.main()
