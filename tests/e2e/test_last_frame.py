"""The last frame, on a terminal without an alternate screen (tmux's description with the two
capabilities taken out): what zu leaves on the screen stays there once it has ended, the black
screen after Exit and the template error at (10, 10)."""

import os
import shutil
import subprocess
import tempfile
import unittest

import e2e

FILES = {"zu.txt": "The quick brown fox.\n",
         "zucourse.txt": "fff jjj\n",
         "zugame.txt": "alpha beta\n",
         "uk.key": e2e.bundled("uk.key")}
TERM = "zu-no-alternate-screen"


def description_without_alternate_screen(folder):
    """A terminfo folder holding tmux-256color as TERM, less smcup and rmcup."""
    source = subprocess.run(["infocmp", "-x", "-1", "tmux-256color"], check=True, capture_output=True,
                            text=True).stdout
    lines = [line for line in source.split("\n") if not line.strip().startswith(("smcup=", "rmcup="))]
    first = next(i for i, line in enumerate(lines) if line and not line.startswith("#"))
    lines[first] = TERM + "|tmux without an alternate screen,"
    path = os.path.join(folder, "entry.src")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    subprocess.run(["tic", "-x", "-o", folder, path], check=True, capture_output=True)
    return folder


@unittest.skipUnless(shutil.which("infocmp") and shutil.which("tic"), "needs infocmp and tic")
class LastFrame(e2e.ZuTestCase):
    def setUp(self):
        super().setUp()
        self.terminfo = description_without_alternate_screen(tempfile.mkdtemp(prefix="zu-terminfo-"))
        self.addCleanup(shutil.rmtree, self.terminfo, ignore_errors=True)

    def session_without_alternate_screen(self, files, args=()):
        return self.session(files, args=args, term=TERM, env={"TERMINFO": self.terminfo})

    def test_after_exit_every_cell_is_blank_on_black(self):
        s = self.session_without_alternate_screen(FILES)
        self.to_menu(s)
        s.keys("0")
        self.assertTrue(s.wait_for("You spent"))
        s.keys("x")
        self.assertEqual(s.status(), 0)
        rows = s.capture()[:25]
        self.assertEqual([row[:80] for row in s.plain()[:25]], [""] * 25)
        self.assertEqual({(c.ch, c.bg, c.blink) for row in rows for c in row[:80]}, {(" ", 0, False)})

    def test_a_missing_template_leaves_its_message_at_10_10_in_blinking_yellow(self):
        files = dict(FILES)
        del files["uk.key"]
        s = self.session_without_alternate_screen(files, args=("zu.txt", "zucourse.txt", "missing.key"))
        self.assertEqual(s.status(), 1)
        message = "Error: missing.key can not open keyboard template --Quit now"
        self.assertEqual(s.row(10)[9:9 + len(message)], message)
        self.assertEqual(s.row(23)[24:41], "Press any key ...")
        cell = s.capture()[9][9]
        self.assertEqual((cell.ch, cell.fg, cell.blink), ("E", 14, True))


if __name__ == "__main__":
    unittest.main()
