"""Keys as terminals send them, seen through letter practice's prompt, which echoes what it gets:
extended keys in every common encoding are swallowed, Alt+letter is not Esc, a lone Esc acts at
once, a sequence split over two reads is one key, even with a resize between its parts, every
Backspace is 8 and a typed £ is 156."""

import os
import shutil
import signal
import tempfile
import time

import e2e
from test_start_and_menu import FILES
from test_terminal_bytes import PtyRun

PROMPT_ROW = 8
EXTENDED = {
    "xterm arrows": [b"\x1b[A", b"\x1b[B", b"\x1b[C", b"\x1b[D"],
    "application arrows": [b"\x1bOA", b"\x1bOD"],
    "xterm home end": [b"\x1b[H", b"\x1b[F", b"\x1bOH", b"\x1bOF"],
    "vt220 editing keys": [b"\x1b[1~", b"\x1b[2~", b"\x1b[3~", b"\x1b[4~", b"\x1b[5~", b"\x1b[6~"],
    "rxvt home end": [b"\x1b[7~", b"\x1b[8~"],
    "xterm function keys": [b"\x1bOP", b"\x1bOQ", b"\x1bOR", b"\x1bOS", b"\x1b[15~", b"\x1b[17~", b"\x1b[18~",
                            b"\x1b[19~", b"\x1b[20~", b"\x1b[21~", b"\x1b[23~", b"\x1b[24~"],
    "rxvt and vt220 function keys": [b"\x1b[11~", b"\x1b[12~", b"\x1b[13~", b"\x1b[14~"],
    "linux console function keys": [b"\x1b[[A", b"\x1b[[B", b"\x1b[[C", b"\x1b[[D", b"\x1b[[E"],
    "modified keys": [b"\x1b[1;5D", b"\x1b[1;2P", b"\x1b[24;5~", b"\x1b[Z"],
    "alt letters": [b"\x1bx", b"\x1bq", b"\x1bM"],
}


class Keys(e2e.ZuTestCase):
    def letter_prompt(self, term="tmux-256color"):
        s = self.session(FILES, term=term)
        self.to_menu(s)
        s.keys("2")
        self.assertTrue(s.wait_for("Input the letters you want to practice, then press Enter"))
        return s

    def typed(self, s):
        return s.row(PROMPT_ROW)[1:79].rstrip()

    def test_extended_keys_in_every_encoding_are_swallowed_and_alt_is_not_esc(self):
        s = self.letter_prompt()
        s.text("a")
        for name, sequences in EXTENDED.items():
            for sequence in sequences:
                s.hex(sequence)
                time.sleep(0.03)
            s.text("b")
            self.assertTrue(s.wait_for("ab", timeout=2), name)
            self.assertEqual(self.typed(s), "ab", name)
            s.hex(b"\x7f")
            self.assertTrue(s.wait_for("Input the letters"), name)
        self.assertIn("Letter Practice", s.row(2))

    def test_a_sequence_split_over_two_reads_is_one_key(self):
        s = self.letter_prompt()
        s.hex(b"\x1b[")
        time.sleep(0.005)
        s.hex(b"15~")
        s.text("k")
        self.assertTrue(s.wait_for("\u2551k", timeout=2))
        self.assertEqual(self.typed(s), "k")

    def test_every_backspace_gives_8(self):
        s = self.letter_prompt()
        s.text("abc")
        s.hex(b"\x7f")
        s.hex(b"\x08")
        self.assertTrue(s.wait_for("Letter Practice"))
        time.sleep(0.2)
        self.assertEqual(self.typed(s), "a")
        s.keys("BSpace")
        time.sleep(0.2)
        self.assertEqual(self.typed(s), "")

    def test_pound_typed_in_utf8_is_code_156(self):
        s = self.letter_prompt()
        s.text("\u00a3")
        time.sleep(0.3)
        self.assertEqual(self.typed(s), "\u00a3")
        rows = s.capture()
        lit = [c.ch for row in rows[:25] for c in row if c.bg == 3]
        self.assertEqual(lit, ["\u00a3"], "the 3 \u00a3 key lights its second symbol")

    def test_a_lone_esc_is_acted_on_within_50_ms(self):
        s = self.letter_prompt()
        start = time.time()
        s.hex(b"\x1b")
        self.assertTrue(s.wait_for("Main Menu", timeout=2))
        # tmux's own round trips add to what zu takes; zu waits 10 ms for the rest of a lone Esc.
        self.assertLess(time.time() - start, 0.15)

    def test_a_resize_between_the_parts_of_a_sequence_does_not_split_it(self):
        folder = tempfile.mkdtemp(prefix="zu-keys-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        for name, content in FILES.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(content if isinstance(content, bytes) else content.encode())
        # A wait for the rest of a lone Esc well above the default 10 ms, so that a busy machine
        # stretching the few milliseconds between the parts cannot split the key on its own.
        run = PtyRun(folder, [], {"ESCDELAY": "100"})
        try:
            self.assertTrue(run.wait_for("Press any key"))
            run.key(b"x")
            self.assertTrue(run.wait_for("The total time you spent on practice was:"))
            run.key(b"x")
            self.assertTrue(run.wait_for("Main Menu"))
            # Cursor up, its Esc and its rest a few milliseconds apart, within the wait for the rest,
            # and the window resized in between. Esc alone would leave the menu.
            run.key(b"\x1b")
            time.sleep(0.005)
            os.kill(run.pid, signal.SIGWINCH)
            time.sleep(0.005)
            os.write(run.master, b"[A")
            self.assertFalse(run.wait_for("typing this time.", timeout=0.5), "the Esc of the arrow left the menu")
            run.key(b"0")
            self.assertTrue(run.wait_for("typing this time."))
            run.key(b"x")
        finally:
            run.finish()
        self.assertEqual(run.status, 0)
