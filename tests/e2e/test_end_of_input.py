"""When the terminal goes away under zu (its pseudo-terminal closed), zu saves the record as Exit
would, ends at once and never spins on the closed input."""

import fcntl
import os
import pty
import select
import shutil
import struct
import tempfile
import termios
import time
import unittest

import e2e
from test_start_and_menu import FILES


def read_until(fd, text, timeout=10.0):
    seen = b""
    deadline = time.time() + timeout
    while time.time() < deadline:
        ready, _, _ = select.select([fd], [], [], 0.05)
        if ready:
            try:
                seen += os.read(fd, 65536)
            except OSError:
                break
            if text in seen:
                return True
    return False


class EndOfInput(unittest.TestCase):
    def test_closed_terminal_saves_the_record_and_ends(self):
        folder = tempfile.mkdtemp(prefix="zu-eof-")
        try:
            for name, content in dict(FILES, **{"zu.rec": "4 40\n"}).items():
                with open(os.path.join(folder, name), "wb" if isinstance(content, bytes) else "w") as f:
                    f.write(content)
            pid, fd = pty.fork()
            if pid == 0:
                fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
                os.chdir(folder)
                os.environ["TERM"] = "xterm-256color"
                os.execv(e2e.ZU, [e2e.ZU])
            self.assertTrue(read_until(fd, b"Press any key"))
            os.write(fd, b"x")
            self.assertTrue(read_until(fd, b"The total time"))
            os.write(fd, b"x")
            self.assertTrue(read_until(fd, b"Main Menu"))
            os.utime(os.path.join(folder, "zu.rec"), (0, 0))
            os.close(fd)
            deadline = time.time() + 10
            status = None
            while time.time() < deadline:
                done, status = os.waitpid(pid, os.WNOHANG)
                if done:
                    break
                time.sleep(0.02)
            else:
                os.kill(pid, 9)
                self.fail("zu did not end after its terminal closed")
            self.assertTrue(os.WIFEXITED(status) or os.WIFSIGNALED(status))
            with open(os.path.join(folder, "zu.rec")) as f:
                self.assertEqual(f.read(), "4 40\n")
            self.assertGreater(os.stat(os.path.join(folder, "zu.rec")).st_mtime, 0, "the record was written again")
        finally:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
