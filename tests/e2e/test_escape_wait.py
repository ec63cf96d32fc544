"""The wait for the rest of a key, on a bare pseudo-terminal where the time between two writes is
zu's own: a key split over two writes within the wait is one key, a lone Esc waits ESCDELAY
milliseconds (10 without it), and a sequence already begun waits longer for its rest."""

import os
import re
import shutil
import tempfile
import time
import unittest

import e2e
from test_terminal_bytes import PtyRun

FILES = {"zu.txt": "The quick brown fox.\n", "zucourse.txt": "fff jjj\n", "zugame.txt": "alpha beta\n"}
MENU = "Main Menu"
# What zu writes besides glyphs: control sequences and the character set choice.
SEQUENCE = re.compile(r"\x1b(\[[0-?]*[ -/]*[@-~]|\([0-9A-Za-z])|[\x00-\x1f]")


def settle(run, quiet=0.1):
    """Reads what zu writes until it has been quiet a while."""
    before = -1
    while before != len(run.output):
        before = len(run.output)
        run._read(quiet)


class EscapeWait(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="zu-esc-")
        for name, text in FILES.items():
            with open(os.path.join(self.folder, name), "w") as f:
                f.write(text)
        shutil.copy(os.path.join(e2e.DATA, "uk.key"), self.folder)
        self.runs = []

    def tearDown(self):
        for run in self.runs:
            run.finish(timeout=0.2)
        shutil.rmtree(self.folder, ignore_errors=True)

    def letter_prompt(self, env=None):
        """zu at letter practice's prompt, which echoes what it gets and swallows extended keys."""
        run = PtyRun(self.folder, [], env)
        self.runs.append(run)
        self.assertTrue(run.wait_for("Press any key"))
        run.key(b"x")
        self.assertTrue(run.wait_for("The total time you spent on practice was:"))
        run.key(b"x")
        self.assertTrue(run.wait_for(MENU))
        run.key(b"2")
        self.assertTrue(run.wait_for("Input the letters you want to practice"))
        settle(run)
        return run

    def send_split(self, run, first, rest, gap, longest):
        """first, then rest gap seconds later; retried while the machine made the gap longer."""
        for _ in range(5):
            run.key(first)
            start = time.monotonic()
            time.sleep(gap)
            os.write(run.master, rest)
            if time.monotonic() - start < longest:
                return
            # Too late to tell anything: let the pieces settle, go back to the prompt and try again.
            if run.wait_for(MENU, timeout=0.3):
                run.key(b"2")
                self.assertTrue(run.wait_for("Input the letters you want to practice"))
        self.fail("the machine never sent the two writes close enough together")

    def test_keys_split_over_two_writes_within_the_wait_are_one_key(self):
        run = self.letter_prompt()
        cases = [("arrow after a lone Esc", b"\x1b", b"[A", 0.002, 0.009),
                 ("Alt+letter after a lone Esc", b"\x1b", b"x", 0.002, 0.009),
                 ("function key begun", b"\x1b[", b"15~", 0.035, 0.045),
                 ("application key begun", b"\x1bO", b"P", 0.002, 0.009),
                 ("modified arrow begun", b"\x1b[1;", b"5D", 0.035, 0.045)]
        for name, first, rest, gap, longest in cases:
            mark = len(run.output)
            self.send_split(run, first, rest, gap, longest)
            self.assertFalse(run.wait_for(MENU, timeout=0.15), name + ": taken as Esc")
            # The prompt swallows the key whole; split, its rest would be typed there and echoed.
            self.assertEqual(SEQUENCE.sub("", run.output[mark:].decode("utf-8", "replace")), "", name)
            run.key(b"k")
            self.assertTrue(run.wait_for("k", timeout=2), name)
            run.key(b"\x7f")
            settle(run)

    def test_a_lone_esc_waits_escdelay_milliseconds(self):
        run = self.letter_prompt({"ESCDELAY": "250"})
        start = time.monotonic()
        run.key(b"\x1b")
        self.assertTrue(run.wait_for(MENU, timeout=3))
        self.assertGreaterEqual(time.monotonic() - start, 0.25)

    def test_esc_and_a_letter_within_escdelay_are_alt_and_further_apart_two_keys(self):
        for env, one_key in (({"ESCDELAY": "400"}, True), ({}, False)):
            run = self.letter_prompt(env)
            run.key(b"\x1b")
            time.sleep(0.1)
            os.write(run.master, b"x")
            self.assertEqual(run.wait_for(MENU, timeout=0.6), not one_key, env)


if __name__ == "__main__":
    unittest.main()
