"""A hang-up (the terminal's other end closed) or a termination in every place zu waits: the
demo's pauses, the key waits before and in the main menu, a practice line, the game's timed loop
and the notice of a window too small. zu ends within a second, saves the record only where the
main menu runs, and a termination leaves the terminal in cooked mode. Every other signal whose
default would end zu ends it the same way."""

import fcntl
import os
import signal
import struct
import termios
import time
import unittest

import barepty
from test_start_and_menu import FILES

RECORD = b"3 100\n"


def in_the_demo(s, test):
    test.assertTrue(s.wait_for(" abcdefghijklmnopqrstuvwxyz"))


def after_the_demo(s, test):
    test.assertTrue(s.pump(10, lambda: s.screen.shows("abcdefghijklmnopqrstuvwxyz", 11, 2)))
    s.pump(0.3)


def at_the_total_time(s, test):
    test.assertTrue(s.wait_for("Press any key"))
    s.send(b"x")
    test.assertTrue(s.wait_for("The total time you spent on practice was:"))


def in_the_menu(s, test):
    at_the_total_time(s, test)
    s.send(b"x")
    test.assertTrue(s.wait_for("Main Menu"))


def typing_a_line(s, test):
    in_the_menu(s, test)
    s.send(b"2")
    test.assertTrue(s.wait_for("Input the letters you want to practice"))
    s.send(b"fj\r")
    test.assertTrue(s.wait_for("fj fj fj"))
    s.send(b"f")


def in_the_game(s, test):
    in_the_menu(s, test)
    s.send(b"6")
    test.assertTrue(s.wait_for("Please input the difficulty (1-10) :"))
    s.send(b"3\r")
    test.assertTrue(s.wait_for("Difficulty: 3"))
    s.pump(0.5)


def under_the_notice(s, test):
    in_the_menu(s, test)
    fcntl.ioctl(s.slave, termios.TIOCSWINSZ, struct.pack("HHHH", 20, 60, 0, 0))
    test.assertTrue(s.wait_for("zu needs a window of at least 80 x 24."))


# Each wait, and whether the record is saved there: only once the main menu runs.
WAITS = [("demo pause", in_the_demo, False), ("key after the demo", after_the_demo, False),
         ("total-time report", at_the_total_time, False), ("main menu", in_the_menu, True),
         ("practice line", typing_a_line, True), ("game", in_the_game, True),
         ("window too small", under_the_notice, True)]


class EndsInEveryWait(barepty.BarePtyTestCase):
    def ends_soon(self, s, end, statuses):
        os.utime(os.path.join(s.folder, "zu.rec"), (0, 0))
        started = time.monotonic()
        end(s)
        status = s.ended(5)
        took = time.monotonic() - started
        self.assertIn(status, statuses)
        self.assertLess(took, 1.0, "zu took %.2f s to end" % took)

    def saved(self, s):
        """Whether the record was written again, checking that it is whole either way."""
        line, total = s.read("zu.rec").split()
        self.assertEqual(line, b"3")
        self.assertGreaterEqual(int(total), 100)
        return os.stat(os.path.join(s.folder, "zu.rec")).st_mtime > 0

    def test_a_hang_up_ends_zu_within_a_second(self):
        for name, reach, saves in WAITS:
            with self.subTest(name):
                s = self.bare(dict(FILES, **{"zu.rec": RECORD}))
                reach(s, self)
                self.ends_soon(s, lambda s: s.hang_up(), (128 + signal.SIGHUP,))
                self.assertEqual(self.saved(s), saves)

    def test_a_termination_ends_zu_within_a_second_and_restores_the_terminal(self):
        for name, reach, saves in WAITS:
            with self.subTest(name):
                s = self.bare(dict(FILES, **{"zu.rec": RECORD}))
                reach(s, self)
                self.ends_soon(s, lambda s: os.kill(s.pid, signal.SIGTERM), (128 + signal.SIGTERM,))
                self.assertEqual(self.saved(s), saves)
                self.assertTrue(s.cooked())

    def test_every_signal_that_would_end_zu_ends_it_as_a_termination_does(self):
        for sig in (signal.SIGALRM, signal.SIGUSR1, signal.SIGUSR2, signal.SIGXCPU):
            with self.subTest(sig.name):
                s = self.bare(dict(FILES, **{"zu.rec": RECORD}))
                in_the_menu(s, self)
                self.ends_soon(s, lambda s: os.kill(s.pid, sig), (128 + sig,))
                self.assertTrue(self.saved(s))
                self.assertTrue(s.cooked())


if __name__ == "__main__":
    unittest.main()
