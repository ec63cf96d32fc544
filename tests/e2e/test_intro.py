"""The intro demo in the real terminal: drawn, cut short, run to its end, and a missing template."""

import time

import e2e
from test_start_and_menu import FILES

ALPHABET = "abcdefghijklmnopqrstuvwxyz"


class Intro(e2e.ZuTestCase):
    def test_runs_to_its_end_with_the_keyboard_hands_and_both_letter_rows(self):
        s = self.session(FILES)
        self.assertTrue(s.wait_for(" " + ALPHABET, timeout=10))
        deadline = time.time() + 8
        while time.time() < deadline and s.row(11)[1:27] != ALPHABET:
            time.sleep(0.1)
        time.sleep(0.3)  # the last letter's tone and pause, then the highlight goes
        self.assertEqual(s.row(10)[1:27], ALPHABET)
        self.assertEqual(s.row(11)[1:27], ALPHABET)
        rows = s.capture()
        self.assertEqual(rows[9][1].fg, 10)
        for y in (14, 16, 18, 20):
            self.assertTrue(s.row(y).strip(), "keyboard row %d" % y)
        self.assertEqual(s.row(23)[1], "\u2593")
        lit = [c for row in rows[:25] for c in row if c.bg == 3]
        self.assertEqual(lit, [], "no key stays highlighted")
        blinking = [c.ch for row in rows[:25] for c in row if c.blink and c.ch != " "]
        self.assertEqual("".join(blinking), "Pressanykey...")
        s.keys("x")
        self.assertTrue(s.wait_for("The total time you spent on practice was:"))

    def test_a_key_cuts_it_short_and_the_menu_start_follows_at_once(self):
        s = self.session(FILES)
        self.assertTrue(s.wait_for(" abc", timeout=10))
        time.sleep(0.6)
        s.keys("x")
        self.assertTrue(s.wait_for("The total time you spent on practice was:", timeout=2))

    def test_a_key_before_the_demo_skips_the_drawing(self):
        s = self.session(FILES)
        s.keys("x")
        self.assertTrue(s.wait_for("The total time you spent on practice was:", timeout=3))

    def test_missing_template_ends_with_status_1_and_the_message_stays_readable(self):
        files = dict(FILES)
        del files["uk.key"]
        s = self.session(files, args=("zu.txt", "zucourse.txt", "missing.key"))
        self.assertEqual(s.status(), 1)
        self.assertTrue(s.wait_for("Error: missing.key can not open keyboard template --Quit now"))
