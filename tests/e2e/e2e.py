"""Shared pieces of the end-to-end suite: where the built zu is and a test case that closes its
tmux sessions."""

import os
import unittest

from tmuxscreen import Session

ZU = os.environ.get("ZU_BINARY", os.path.join(os.path.dirname(__file__), "..", "..", "build", "zu"))
DATA = os.environ.get("ZU_DATA", os.path.join(os.path.dirname(__file__), "..", "..", "data"))
# Whether the build reads the system's keymaps (libxkbcommon); a run outside CTest assumes it does.
SYSTEM_KEYMAPS = os.environ.get("ZU_SYSTEM_KEYMAPS", "ON") == "ON"


def bundled(name):
    with open(os.path.join(DATA, name), "rb") as f:
        return f.read()


class ZuTestCase(unittest.TestCase):
    def setUp(self):
        self.sessions = []

    def tearDown(self):
        for s in self.sessions:
            s.close()

    def to_menu(self, s):
        """Past the invitation and the total-time report to the main menu."""
        self.assertTrue(s.wait_for("Press any key"))
        s.keys("x")
        self.assertTrue(s.wait_for("The total time you spent on practice was:"))
        s.keys("x")
        self.assertTrue(s.wait_for("Main Menu"))

    def exit_from_menu(self, s, status=0):
        """Exit from the main menu, past the run-time report, and the status zu ends with."""
        s.keys("0")
        self.assertTrue(s.wait_for("typing this time."))
        s.keys("x")
        self.assertEqual(s.status(), status)

    def session(self, files, args=(), shell=False, **options):
        """A running zu; with shell, the pane's shell reports the terminal modes after zu ends."""
        s = Session(ZU, files, args=args, shell=shell, **options)
        self.sessions.append(s)
        return s
