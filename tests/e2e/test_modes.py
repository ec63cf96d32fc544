"""Each practice item end to end in the real terminal: a line or a page typed, the echoes in their
colours, the statistics, and the game from its question to its summary."""

import re
import time

import e2e

LINE = "The quick brown fox."
FILES = {"zu.txt": LINE + "\n",
         "zucourse.txt": "fff jjj\nddd kkk\n",
         "zugame.txt": "H\n",
         "uk.key": e2e.bundled("uk.key")}


class Modes(e2e.ZuTestCase):
    def menu(self, files=FILES):
        s = self.session(files)
        self.to_menu(s)
        return s

    def test_sentence_practice_echoes_right_white_and_wrong_black_on_grey_then_shows_figures(self):
        s = self.menu()
        s.keys("3")
        self.assertTrue(s.wait_for("Sentence Practice"))
        self.assertEqual(s.row(8)[1:1 + len(LINE)], LINE)
        typed = "Tha" + LINE[3:]
        for ch in typed:
            s.text(ch)
            time.sleep(0.02)
        self.assertTrue(s.wait_for(typed))
        rows = s.capture()
        self.assertEqual((rows[8][1].fg, rows[8][1].bg), (15, 1))
        self.assertEqual((rows[8][3].fg, rows[8][3].bg), (0, 7))
        s.keys("x")
        self.assertTrue(s.wait_for("Keys/min: "))
        self.assertRegex(s.row(21), r"Keys/min: \d+  Accuracy: 95%  WPM: \d+")
        self.assertEqual(s.capture()[20][6].fg, 13)
        s.keys("Escape")
        self.assertTrue(s.wait_for("Main Menu"))

    def test_the_key_and_finger_to_use_blink_and_move_with_each_key(self):
        s = self.menu()
        s.keys("3")
        self.assertTrue(s.wait_for("Sentence Practice"))
        lit = [(y, x, c.ch) for y, row in enumerate(s.capture()[:25]) for x, c in enumerate(row) if c.bg == 3]
        self.assertEqual([ch for _, _, ch in lit], ["T"])
        s.text("T")
        time.sleep(0.2)
        lit = [c.ch for row in s.capture()[:25] for c in row if c.bg == 3]
        self.assertEqual(lit, ["H"])
        fingers = [x for row in s.capture()[10:20] for x, c in enumerate(row) if c.blink and c.ch == "\u2593"]
        self.assertTrue(fingers and all(x > 60 for x in fingers), "h is typed by the right index finger")

    def test_course_practice_prompt_line_and_statistics(self):
        s = self.menu()
        s.keys("1")
        self.assertTrue(s.wait_for("What do you like?"))
        self.assertIn("The current line: 1", s.row(5))
        s.keys("Enter")
        self.assertTrue(s.wait_for("The current line: 2"))
        s.text("ddd kkk")
        self.assertTrue(s.wait_for("\u2551ddd kkk"))
        s.keys("x")
        self.assertTrue(s.wait_for("Accuracy: 100%"))
        s.keys("Escape")
        self.assertTrue(s.wait_for("Main Menu"))
        s.keys("0")
        self.assertTrue(s.wait_for("You spent"))
        s.keys("x")
        self.assertEqual(s.status(), 0)
        self.assertTrue(s.read("zu.rec").startswith(b"2 "))

    def test_letter_practice_drill(self):
        s = self.menu()
        s.keys("2")
        self.assertTrue(s.wait_for("Input the letters you want to practice"))
        s.text("fj")
        s.keys("Enter")
        self.assertTrue(s.wait_for("fj fj fj"))
        self.assertEqual(s.row(8)[1:78], " ".join(["fj"] * 26))
        s.keys("Escape", "Escape")
        self.assertTrue(s.wait_for("Main Menu"))

    def test_text_practice_page_and_passage_statistics(self):
        s = self.menu()
        s.keys("4")
        self.assertTrue(s.wait_for("How many lines would you practise?"))
        s.keys("Enter")
        self.assertTrue(s.wait_for("----+----+"))
        self.assertEqual(s.row(2)[:2 + len(LINE)], "1 " + LINE)
        s.text(LINE[:5])
        s.keys("Enter")
        self.assertTrue(s.wait_for("  Words: 4"))
        self.assertRegex(s.row(14), r"Keys/min: \d+  Accuracy: 25%  WPM: \d+  Words: 4")
        s.keys("x")
        self.assertTrue(s.wait_for("Main Menu"))

    def test_file_choice_falls_back_on_a_bad_name(self):
        s = self.menu()
        s.keys("5")
        self.assertTrue(s.wait_for("File name:"))
        s.text("no-such-file.txt")
        s.keys("Enter")
        self.assertTrue(s.wait_for("Sorry, can open this file."))
        s.keys("x")
        self.assertTrue(s.wait_for("Main Menu"))
        s.keys("3")
        self.assertTrue(s.wait_for(LINE))

    def test_game_word_shot_status_line_exit_box_and_summary(self):
        s = self.menu()
        s.keys("6")
        self.assertTrue(s.wait_for("Please input the difficulty (1-10) :"))
        s.keys("3", "Enter")
        self.assertTrue(s.wait_for("Difficulty: 3"))
        self.assertTrue(s.wait_for("H", timeout=5))
        s.keys("Escape")
        self.assertTrue(s.wait_for("Do you want to exit?"))
        s.keys("n")
        self.assertTrue(s.wait_for("Do you want to exit?", gone=True))
        # Up arrives as 0 and scan code 72, which is "H": the one-letter word is shot.
        s.keys("Up")
        self.assertTrue(s.wait_for("SUMMARY", timeout=5))
        self.assertTrue(re.search(r"Hit:1 ", s.row(1)), s.row(1))
        self.assertIn("Accuracy:       100%", "".join(s.plain()))
        s.keys("x")
        self.assertTrue(s.wait_for("Do you want to play next game?"))
        s.keys("n")
        self.assertTrue(s.wait_for("Main Menu"))
        rows = s.capture()
        self.assertEqual(rows[4][40].bg, 1, "the menu is blue again")
