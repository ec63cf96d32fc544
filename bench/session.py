# One run of zu (or of the raw-cat floor) on a pseudo-terminal of 80 x 25: start, keys sent, output
# read back with the time it came, and the process's own CPU time, wake-ups and peak memory from
# /proc. env adds to the few environment variables it is given.
import errno
import fcntl
import glob
import os
import select
import signal
import struct
import termios
import time

from vt import Screen

COLUMNS, ROWS = 80, 25


class Session:
    def __init__(self, binary, folder, args=(), env=None, size_after_start=0.0):
        """size_after_start: seconds after the start at which the terminal learns its size, as some
        harnesses set it; 0 sets it before the start."""
        master, slave = os.openpty()
        size = struct.pack("HHHH", ROWS, COLUMNS, 0, 0)
        if not size_after_start:
            fcntl.ioctl(slave, termios.TIOCSWINSZ, size)
        environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": folder,
            "TERM": "xterm-256color",
            "LANG": "C.UTF-8",
        }
        if "ASAN_OPTIONS" in os.environ:
            environment["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"]
        environment.update(env or {})
        # posix_spawn runs no Python in the child, so the start-up figures are zu's own. A new session
        # opening the terminal by name makes it zu's controlling terminal, as a shell would.
        actions = [
            (os.POSIX_SPAWN_OPEN, 0, os.ttyname(slave), os.O_RDWR, 0),
            (os.POSIX_SPAWN_DUP2, 0, 1),
            (os.POSIX_SPAWN_DUP2, 0, 2),
        ]
        os.chdir(folder)
        self.started = time.monotonic()
        pid = os.posix_spawn(binary, [binary] + list(args), environment, file_actions=actions, setsid=True)
        if size_after_start:
            time.sleep(size_after_start)
            fcntl.ioctl(slave, termios.TIOCSWINSZ, size)
        os.close(slave)
        os.set_blocking(master, False)
        self.pid = pid
        self.fd = master
        self.screen = Screen(COLUMNS, ROWS)
        self.last_output = self.started
        # The moment output first came after mark_first_output(); None until then.
        self.first_output = None
        self.ended = False

    def since_start_ms(self, moment):
        return (moment - self.started) * 1000.0

    def pump(self, until, stop=None):
        """Reads output until the monotonic time until, or until stop() holds; returns the bytes read."""
        count = 0
        while not self.ended:
            if stop and stop():
                break
            left = until - time.monotonic()
            if left <= 0:
                break
            ready, _, _ = select.select([self.fd], [], [], left)
            if not ready:
                break
            try:
                data = os.read(self.fd, 65536)
            except OSError as error:
                if error.errno != errno.EIO:
                    raise
                data = b""
            if not data:
                self.ended = True
                break
            self.last_output = time.monotonic()
            if self.first_output is None:
                self.first_output = self.last_output
            count += len(data)
            self.screen.feed(data)
        return count

    def wait_for(self, text, timeout):
        """The moment text was first on the screen, or None."""
        self.pump(time.monotonic() + timeout, lambda: self.screen.contains(text))
        return self.last_output if self.screen.contains(text) else None

    def wait_until_gone(self, text, timeout):
        self.pump(time.monotonic() + timeout, lambda: not self.screen.contains(text))
        return not self.screen.contains(text)

    def settle(self, quiet, timeout=3.0):
        """Reads until no output came for quiet seconds; the moment of the last output, or None."""
        deadline = time.monotonic() + timeout
        while not self.ended and time.monotonic() < deadline:
            if self.pump(min(deadline, time.monotonic() + quiet)) == 0:
                return self.last_output
        return None

    def send(self, keys):
        """Writes keys to zu; first_output is then the moment of the first output after them."""
        self.first_output = None
        self.sent = time.monotonic()
        os.write(self.fd, keys)

    def _task_files(self, name):
        return glob.glob(f"/proc/{self.pid}/task/*/{name}")

    def cpu_ms(self):
        """CPU time of all threads so far, in milliseconds."""
        total_ns = 0
        files = self._task_files("schedstat")
        for path in files:
            with open(path) as f:
                total_ns += int(f.read().split()[0])
        if files:
            return total_ns / 1e6
        with open(f"/proc/{self.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) * 1000.0 / os.sysconf("SC_CLK_TCK")

    def _status_field(self, path, field):
        with open(path) as f:
            for line in f:
                if line.startswith(field + ":"):
                    return int(line.split()[1])
        return 0

    def wake_ups(self):
        """Voluntary context switches of all threads so far: each is a sleep the process woke from."""
        return sum(self._status_field(p, "voluntary_ctxt_switches") for p in self._task_files("status"))

    def write_calls(self):
        """Write system calls so far: a frame sent in pieces costs one each."""
        return self._status_field(f"/proc/{self.pid}/io", "syscw")

    def peak_memory_kib(self):
        return self._status_field(f"/proc/{self.pid}/status", "VmHWM")

    def close(self):
        if not self.ended:
            try:
                os.kill(self.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 3.0
        while True:
            done, _ = os.waitpid(self.pid, os.WNOHANG)
            if done:
                break
            if time.monotonic() > deadline:
                os.kill(self.pid, signal.SIGKILL)
                os.waitpid(self.pid, 0)
                break
            self.pump(time.monotonic() + 0.02)
        os.close(self.fd)
