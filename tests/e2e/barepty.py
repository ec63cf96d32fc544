"""zu on a bare pseudo-terminal: no tmux and no terminal emulator answering or resetting anything.
Its output goes into the bench's character screen (bench/vt.py); the test holds the terminal's
other end, so it can hang up, send signals and read the modes zu left behind."""

import fcntl
import os
import select
import shutil
import struct
import sys
import tempfile
import termios
import time

import e2e

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
from vt import Screen  # noqa: E402


class BarePty:
    def __init__(self, files, args=(), rows=25, columns=80, env=None, term="xterm-256color"):
        """rows and columns 0: a window whose size the terminal does not know."""
        self.folder = tempfile.mkdtemp(prefix="zu-bare-")
        for name, content in (files or {}).items():
            with open(os.path.join(self.folder, name), "wb" if isinstance(content, bytes) else "w") as f:
                f.write(content)
        self.master, self.slave = os.openpty()
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.folder, "LANG": "C.UTF-8",
                       "XDG_DATA_HOME": os.path.join(self.folder, ".data"),
                       "XDG_STATE_HOME": os.path.join(self.folder, ".state")}
        if term is not None:
            environment["TERM"] = term
        if "ASAN_OPTIONS" in os.environ:
            environment["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"]
        environment.update(env or {})
        # A session of its own on the terminal opened by name makes it zu's controlling terminal, as a
        # shell would; the shell only changes folder and becomes zu.
        actions = [(os.POSIX_SPAWN_OPEN, 0, os.ttyname(self.slave), os.O_RDWR, 0),
                   (os.POSIX_SPAWN_DUP2, 0, 1), (os.POSIX_SPAWN_DUP2, 0, 2)]
        command = ["/bin/sh", "-c", 'cd "$0" && exec "$@"', self.folder, e2e.ZU] + list(args)
        self.pid = os.posix_spawn("/bin/sh", command, environment, file_actions=actions, setsid=True)
        self.screen = Screen(max(columns, 80), max(rows, 25))
        self.output = b""
        self.status = None

    def pump(self, seconds, stop=lambda: False):
        """Reads what zu writes for up to seconds, or until stop() holds."""
        deadline = time.monotonic() + seconds
        while not stop():
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            ready, _, _ = select.select([self.master], [], [], min(left, 0.05))
            if ready:
                try:
                    data = os.read(self.master, 65536)
                except OSError:
                    data = b""
                if not data:
                    return stop()
                self.output += data
                self.screen.feed(data)
        return True

    def wait_for(self, text, timeout=10.0):
        return self.pump(timeout, lambda: self.screen.contains(text))

    def send(self, data):
        os.write(self.master, data)

    def hang_up(self):
        """Closes the terminal's other end, as a closed window does: the kernel hangs zu's terminal up."""
        os.close(self.master)
        self.master = None

    def ended(self, timeout):
        """zu's exit status once it has ended (128 + n after signal n), or None after timeout seconds."""
        deadline = time.monotonic() + timeout
        while self.status is None:
            done, status = os.waitpid(self.pid, os.WNOHANG)
            if done:
                self.status = os.waitstatus_to_exitcode(status)
                if self.status < 0:
                    self.status = 128 - self.status
                break
            if time.monotonic() > deadline:
                return None
            if self.master is not None:
                self.pump(0.01)
            else:
                time.sleep(0.01)
        return self.status

    def cooked(self):
        """Whether the terminal reads lines and echoes them, as a shell finds it."""
        lflag = termios.tcgetattr(self.slave)[3]
        return bool(lflag & termios.ICANON) and bool(lflag & termios.ECHO)

    def read(self, name):
        with open(os.path.join(self.folder, name), "rb") as f:
            return f.read()

    def close(self):
        if self.status is None:
            try:
                os.kill(self.pid, 9)
            except ProcessLookupError:
                pass
            os.waitpid(self.pid, 0)
        for fd in (self.master, self.slave):
            if fd is not None:
                os.close(fd)
        shutil.rmtree(self.folder, ignore_errors=True)


class BarePtyTestCase(e2e.ZuTestCase):
    def bare(self, files, **options):
        session = BarePty(files, **options)
        self.addCleanup(session.close)
        return session
