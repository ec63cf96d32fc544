"""The real zu on a bare pseudo-terminal, every byte it writes captured: bytes from the learner's
files and names reach the terminal only as code page 437 glyphs in UTF-8, never as the control
codes or escape sequences they would be if sent raw."""

import fcntl
import os
import select
import shutil
import struct
import tempfile
import termios
import time
import unittest

import e2e

# A sample file name carrying an OSC title change ended by BEL, an SGR colour, an 8-bit CSI,
# ordinary control codes (Tab, CR, LF) and bytes above 127.
HOSTILE_NAME = b"\x1b]0;PWN\x07\x1b[31mRED\x9b2J\x01\x7f\x80\xb0\xdb\xff\t\r\n"
# The same name as its glyphs: byte 27 is an arrow, 7 a bullet, 0x9B a cent sign, and so on.
HOSTILE_GLYPHS = ("\u2190]0;PWN\u2022\u2190[31mRED\u00a22J\u263a\u2302\u00c7\u2591\u2588\u00a0"
                  "\u25cb\u266a\u25d9")
RAW_SEQUENCES = [b"\x1b]0;PWN", b"PWN\x07", b"\x1b[31mRED", b"\x9b2J"]


class PtyRun:
    """zu started on a new pseudo-terminal of 80 x 25 in folder, with everything it writes kept; env
    adds to or replaces its few environment variables."""

    def __init__(self, folder, args, env=None):
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        env = dict({"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": "xterm-256color", "LANG": "C.UTF-8",
                    "ASAN_OPTIONS": "detect_leaks=0"}, **(env or {}))
        self.pid = os.fork()
        if self.pid == 0:
            os.close(master)
            os.login_tty(slave)
            os.chdir(folder)
            os.execve(e2e.ZU, [e2e.ZU.encode()] + list(args), env)
        os.close(slave)
        self.master = master
        self.output = b""
        self.mark = 0
        self.status = None

    def _read(self, timeout):
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return True
        try:
            chunk = os.read(self.master, 65536)
        except OSError:
            chunk = b""
        self.output += chunk
        return bool(chunk)

    def wait_for(self, text, timeout=10):
        """Waits for text among what zu wrote since the last key."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if text in self.output[self.mark:].decode("utf-8", "replace"):
                return True
            if not self._read(0.05):
                break
        return text in self.output[self.mark:].decode("utf-8", "replace")

    def key(self, data):
        self.mark = len(self.output)
        os.write(self.master, data)

    def finish(self, timeout=10):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self._read(0.1)
            done, status = os.waitpid(self.pid, os.WNOHANG)
            if done:
                break
        else:
            os.kill(self.pid, 9)
            _, status = os.waitpid(self.pid, 0)
        os.close(self.master)
        self.status = os.waitstatus_to_exitcode(status)


class TerminalBytes(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="zu-pty-")
        for name in ("zucourse.txt", "zugame.txt", "uk.key"):
            shutil.copy(os.path.join(e2e.DATA, name), self.folder)

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def only_glyphs(self, run):
        """Checks that zu ended well and wrote none of the file's sequences; its output as text."""
        self.assertEqual(run.status, 0)
        for raw in RAW_SEQUENCES:
            self.assertNotIn(raw, run.output)
        text = run.output.decode("utf-8")  # strict: a raw byte above 127 would not decode
        self.assertEqual([c for c in text if 0x80 <= ord(c) <= 0x9F], [])
        return text

    def test_escape_bytes_in_a_file_name_reach_the_terminal_only_as_glyphs(self):
        run = PtyRun(self.folder, [HOSTILE_NAME])
        try:
            self.assertTrue(run.wait_for("Press any key"))
            run.key(b"x")
            self.assertTrue(run.wait_for("The total time you spent on practice was:"))
            run.key(b"x")
            self.assertTrue(run.wait_for("text can not open."))
            run.key(b"x")
            self.assertTrue(run.wait_for("Main Menu"))
            run.key(b"0")
            self.assertTrue(run.wait_for("typing this time."))
            run.key(b"x")
        finally:
            run.finish()
        self.assertIn("Error: " + HOSTILE_GLYPHS + " text can not open.", self.only_glyphs(run))

    def test_escape_bytes_in_a_sample_line_reach_the_terminal_only_as_glyphs(self):
        # ESC, CSI, BEL, NUL-free control codes and bytes 128-255 in the one line of the sample.
        line = b"ab\x1b]0;PWN\x07\x1b[31mRED\x9b2J\x01\x7f\x80\xb0\xdb\xff end"
        with open(os.path.join(self.folder, "zu.txt"), "wb") as f:
            f.write(line + b"\n")
        run = PtyRun(self.folder, [])
        try:
            self.assertTrue(run.wait_for("Press any key"))
            run.key(b"x")
            self.assertTrue(run.wait_for("The total time you spent on practice was:"))
            run.key(b"x")
            self.assertTrue(run.wait_for("Main Menu"))
            run.key(b"3")
            self.assertTrue(run.wait_for("Sentence Practice"))
            self.assertTrue(run.wait_for(" end"))
            run.key(b"\x1b")
            self.assertTrue(run.wait_for("Main Menu"))
            run.key(b"0")
            self.assertTrue(run.wait_for("typing this time."))
            run.key(b"x")
        finally:
            run.finish()
        self.assertIn("ab\u2190]0;PWN\u2022\u2190[31mRED\u00a22J\u263a\u2302\u00c7\u2591\u2588\u00a0 end",
                      self.only_glyphs(run))


if __name__ == "__main__":
    unittest.main()
