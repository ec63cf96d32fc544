"""A window whose size arrives while zu starts, on a bare pseudo-terminal: a preloaded shim gives
the window its size at the one moment a change is easiest to lose, right after ncurses has set its
screen up from the old size. The demo must then play to its end exactly as in a window that had
its size from the start, and the first key must lead on."""

import os
import unittest

import barepty
from test_start_and_menu import FILES

SHIM = os.environ.get("ZU_START_RESIZE_SHIM")
ALPHABET = "abcdefghijklmnopqrstuvwxyz"
INVITATION = "Press any key ..."


def demo_ended(screen):
    return screen.shows(ALPHABET, 11, 2) and screen.shows(INVITATION, 23, 25)


@unittest.skipUnless(SHIM, "ZU_START_RESIZE_SHIM names no shim")
class SizeArrivingAtStart(barepty.BarePtyTestCase):
    def demo_screen(self, s):
        self.assertTrue(s.pump(15, lambda: demo_ended(s.screen)), "the demo stalled:\n" + s.screen.text())
        s.pump(0.3)  # the highlight and the lit finger go after the last letter
        return [s.screen.row(y) for y in range(1, 26)]

    def resized_start(self, rows, columns):
        env = {"LD_PRELOAD": SHIM, "ZU_TEST_WINDOW": "25x80"}
        # AddressSanitizer wants its own library first; the shim does not use it.
        if "ASAN_OPTIONS" in os.environ:
            env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":verify_asan_link_order=0"
        return self.bare(FILES, rows=rows, columns=columns, env=env)

    def test_the_demo_plays_as_in_a_window_sized_from_the_start(self):
        expected = self.demo_screen(self.bare(FILES))
        for name, rows, columns in (("too small", 20, 80), ("size unknown", 0, 0)):
            with self.subTest(name):
                s = self.resized_start(rows, columns)
                self.assertEqual(self.demo_screen(s), expected)
                s.send(b"x")
                self.assertTrue(s.wait_for("The total time you spent on practice was:"), s.screen.text())


if __name__ == "__main__":
    unittest.main()
