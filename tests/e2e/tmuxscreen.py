"""Drives the real zu in tmux at 80 x 25 and reads the pane back as cells with colours.

Each Session has its own tmux socket and a temporary folder of fixtures, so suites can run side
by side and leave nothing behind."""

import os
import re
import shutil
import subprocess
import tempfile
import time

SGR = re.compile(r"\x1b\[([0-9;:]*)m")

# tmux reports the 16 PC colours as these SGR colour numbers (with 256-colour terminals, bright
# ones as 90-97 foreground); map them back to PC colour numbers.
ANSI_TO_PC = {0: 0, 1: 4, 2: 2, 3: 6, 4: 1, 5: 5, 6: 3, 7: 7}


class Cell:
    __slots__ = ("ch", "fg", "bg", "bold", "blink", "reverse")

    def __init__(self, ch, fg, bg, bold, blink, reverse):
        self.ch, self.fg, self.bg = ch, fg, bg
        self.bold, self.blink, self.reverse = bold, blink, reverse


def parse_pane(text, width=80):
    """Turns capture-pane -e -p output into rows of Cells (fg/bg as PC colours, None for default)."""
    rows = []
    # capture-pane writes only attribute changes, so the state runs on from one line to the next.
    fg = bg = None
    bold = blink = reverse = False
    for line in text.split("\n"):
        cells = []
        pos = 0
        for m in SGR.finditer(line):
            for ch in line[pos:m.start()]:
                cells.append(Cell(ch, fg, bg, bold, blink, reverse))
            pos = m.end()
            params = [p for p in re.split("[;:]", m.group(1))] if m.group(1) else ["0"]
            i = 0
            while i < len(params):
                p = int(params[i]) if params[i] else 0
                if p == 0:
                    fg = bg = None
                    bold = blink = reverse = False
                elif p == 1:
                    bold = True
                elif p == 5:
                    blink = True
                elif p == 7:
                    reverse = True
                elif p == 22:
                    bold = False
                elif p == 25:
                    blink = False
                elif p == 27:
                    reverse = False
                elif 30 <= p <= 37:
                    fg = ANSI_TO_PC[p - 30]
                elif p == 39:
                    fg = None
                elif 40 <= p <= 47:
                    bg = ANSI_TO_PC[p - 40]
                elif p == 49:
                    bg = None
                elif 90 <= p <= 97:
                    fg = ANSI_TO_PC[p - 90] + 8
                elif 100 <= p <= 107:
                    bg = ANSI_TO_PC[p - 100] + 8
                elif p in (38, 48) and i + 2 < len(params) and params[i + 1] == "5":
                    n = int(params[i + 2])
                    colour = ANSI_TO_PC[n & 7] + (8 if n >= 8 else 0) if n < 16 else None
                    if p == 38:
                        fg = colour
                    else:
                        bg = colour
                    i += 2
                i += 1
        for ch in line[pos:]:
            cells.append(Cell(ch, fg, bg, bold, blink, reverse))
        while len(cells) < width:
            cells.append(Cell(" ", fg, bg, False, False, False))
        rows.append(cells)
    return rows


class Session:
    def __init__(self, zu, files=None, args=(), term="tmux-256color", width=80, height=25, env=None, shell=False,
                 before="true", wrapper=""):
        """before: a shell command run in the pane just before zu; wrapper: a command line that
        zu's own is appended to, to run zu under it."""
        self.folder = tempfile.mkdtemp(prefix="zu-e2e-")
        # Named after the unique folder: a server just killed may still hold an old name for a moment.
        self.socket = os.path.basename(self.folder)
        for name, content in (files or {}).items():
            mode = "wb" if isinstance(content, bytes) else "w"
            with open(os.path.join(self.folder, name), mode) as f:
                f.write(content)
        self.status_file = os.path.join(self.folder, ".status")
        # After zu ends, the pane reports the terminal modes it left behind.
        modes = "stty -a | tr ' ;' '\\n\\n' | grep -xE -- '-?(echo|icanon)' | tr '\\n' ' ' | sed 's/^/stty: /'" if shell else "true"
        command = "cd %s && %s; %s %s %s; echo $? > %s; %s; sleep 600" % (
            quote(self.folder), before, wrapper, quote(zu), " ".join(quote(a) for a in args), quote(self.status_file),
            modes)
        environment = ["env"]
        if term is None:
            environment.append("-u")
            environment.append("TERM")
        else:
            environment.append("TERM=" + term)
        # What zu keeps between runs stays in the session's folder, never in the home folder.
        environment.append("XDG_DATA_HOME=" + os.path.join(self.folder, ".data"))
        environment.append("XDG_STATE_HOME=" + os.path.join(self.folder, ".state"))
        for key, value in (env or {}).items():
            environment.append("%s=%s" % (key, value))
        self.tmux("new-session", "-d", "-x", str(width), "-y", str(height),
                  " ".join(environment) + " sh -c " + quote(command))
        self.tmux("set-option", "-g", "status", "off")

    def tmux(self, *args):
        return subprocess.run(["tmux", "-L", self.socket, "-f", "/dev/null"] + list(args),
                              check=False, capture_output=True, text=True).stdout

    def keys(self, *keys):
        """tmux key names or literal text ("-l" is implied for plain strings of more than one key)."""
        for k in keys:
            self.tmux("send-keys", k)

    def text(self, literal):
        self.tmux("send-keys", "-l", literal)

    def hex(self, data):
        self.tmux("send-keys", "-H", *["%02x" % b for b in data])

    def capture(self):
        return parse_pane(self.tmux("capture-pane", "-e", "-p", "-N"))

    def plain(self):
        return self.tmux("capture-pane", "-p").split("\n")

    def row(self, y):
        """Screen row y (1-based) as plain text, padded to 80 columns."""
        lines = self.plain()
        return (lines[y - 1] if y - 1 < len(lines) else "").ljust(80)

    def wait_for(self, text, timeout=10.0, gone=False):
        deadline = time.time() + timeout
        while time.time() < deadline:
            present = any(text in line for line in self.plain())
            if present != gone:
                return True
            time.sleep(0.02)
        return False

    def status(self, timeout=10.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if os.path.exists(self.status_file):
                with open(self.status_file) as f:
                    content = f.read().strip()
                if content:
                    return int(content)
            time.sleep(0.02)
        return None

    def pid(self):
        """The pid of zu, the child of the pane's shell; None once it has ended."""
        shell = self.tmux("list-panes", "-F", "#{pane_pid}").split()
        if not shell:
            return None
        out = subprocess.run(["pgrep", "-P", shell[0]], capture_output=True, text=True).stdout.split()
        for candidate in out:
            try:
                with open("/proc/%s/comm" % candidate) as f:
                    if f.read().strip() == "zu":
                        return int(candidate)
            except OSError:
                pass
        return None

    def resize(self, width, height):
        self.tmux("resize-window", "-x", str(width), "-y", str(height))

    def read(self, name):
        with open(os.path.join(self.folder, name), "rb") as f:
            return f.read()

    def close(self):
        # A zu still running saves its record on the hang-up: the folder goes once it has ended.
        zu = self.pid()
        self.tmux("kill-server")
        deadline = time.time() + 5
        while zu is not None and os.path.exists("/proc/%d" % zu) and time.time() < deadline:
            time.sleep(0.02)
        shutil.rmtree(self.folder, ignore_errors=True)


def quote(s):
    return "'" + str(s).replace("'", "'\\''") + "'"
