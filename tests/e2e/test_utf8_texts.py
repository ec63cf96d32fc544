"""A sample written in UTF-8, as a modern editor saves it, in the real terminal: the typographic
quotes and the dash appear as the keys that type them, é as itself, and é typed on a UTF-8
keyboard counts right."""

import time

import e2e

SAMPLE = "\ufeff\u201cquotes\u201d, caf\u00e9 \u2014 fin\u2026\n"
SHOWN = "\"quotes\", caf\u00e9 - fin..."
FILES = {"zu.txt": SAMPLE.encode("utf-8"),
         "zucourse.txt": "fff jjj\n",
         "zugame.txt": "word\n",
         "uk.key": e2e.bundled("uk.key")}


class Utf8Texts(e2e.ZuTestCase):
    def test_sentence_practice_shows_the_sample_in_code_page_437_and_counts_typed_accents_right(self):
        s = self.session(FILES)
        self.to_menu(s)
        s.keys("3")
        self.assertTrue(s.wait_for("Sentence Practice"))
        self.assertEqual(s.row(8)[1:1 + len(SHOWN)], SHOWN)
        for ch in SHOWN:
            s.text(ch)
            time.sleep(0.02)
        self.assertTrue(s.wait_for("\u2551" + SHOWN + " " * (78 - len(SHOWN)) + "\u2551"))
        wrong = [x for x, c in enumerate(s.capture()[8][1:1 + len(SHOWN)]) if c.bg == 7]
        self.assertEqual(wrong, [], "no typed character is marked wrong")
        s.keys("x")
        self.assertTrue(s.wait_for("Keys/min: "))
        self.assertRegex(s.row(21), r"Keys/min: \d+  Accuracy: 100%  WPM: \d+")
        s.keys("Escape")
        self.assertTrue(s.wait_for("Main Menu"))
        self.exit_from_menu(s)
