"""Every way zu fails, as a shell sees it afterwards: the exit status, one line on standard error
once the terminal is restored (the screen kept its own words), no temporary file left anywhere,
the record as it was, and the terminal back in cooked mode; a sample that cannot be read, which
the menu goes on without, is a note beside status 0. Terminals zu cannot drive are refused before
anything is drawn."""

import os
import re
import select
import unittest

import barepty
import e2e
from tmuxscreen import quote

FILES = {"zu.txt": "The quick brown fox jumps over the lazy dog.\n",
         "zucourse.txt": "fff jjj fff jjj\n",
         "zugame.txt": "alpha beta\n",
         "uk.key": e2e.bundled("uk.key")}

# Terminal descriptions of our own, compiled with tic into the session's folder.
TERMINFO = ("zu-nocup|a terminal that cannot address its cursor,\n"
            "\tam, cols#80, lines#25, bel=^G, clear=\\E[H\\E[2J, cr=\\r, cud1=\\n,\n"
            "zu-noclear|a terminal that cannot clear its screen,\n"
            "\tam, cols#80, lines#25, bel=^G, cr=\\r, cud1=\\n, cup=\\E[%i%p1%d;%p2%dH,\n")
COMPILE_TERMINFO = "printf %s " + quote(TERMINFO) + " > terms.src && tic -o terminfo terms.src"


def past_the_start(s, test):
    test.assertTrue(s.wait_for("Press any key"))
    s.keys("x")
    test.assertTrue(s.wait_for("The total time you spent on practice was:"))
    s.keys("x")


def exit_with_the_record_error(s, test):
    test.to_menu(s)
    s.keys("0")
    test.assertTrue(s.wait_for("Error: can not write record file."))
    test.assertEqual(s.row(1).rstrip(), "Error: can not write record file.")
    s.keys("x")
    test.assertTrue(s.wait_for("typing this time."))
    s.keys("x")


def the_screen_says(text):
    def flow(s, test):
        past_the_start(s, test)
        test.assertTrue(s.wait_for(text), text)
        s.keys("x")
    return flow


def the_menu_after(text):
    """The sample's error on the screen, then the menu runs on and Exit ends the run as asked."""
    def flow(s, test):
        past_the_start(s, test)
        test.assertTrue(s.wait_for(text), text)
        s.keys("x")
        test.assertTrue(s.wait_for("Main Menu"))
        s.keys("0")
        test.assertTrue(s.wait_for("typing this time."))
        s.keys("x")
    return flow


def nothing(s, test):
    pass


# Under a file-size limit the history cannot grow either, and says so after the record.
HISTORY_OFF = re.escape("zu: the history is off for this run: ") + ".*/history\\.db: .+"


class Case:
    """lines: what standard error holds, each line as a pattern; manual: the words that name the
    case in the manual's entry for its status."""
    def __init__(self, name, status, lines, manual, flow=nothing, args=(), term="tmux-256color", env=None,
                 before="true", wrapper="", files=None, record=b"4 40\n"):
        self.name, self.status, self.manual, self.flow = name, status, manual, flow
        self.lines = [line.pattern if isinstance(line, re.Pattern) else re.escape(line) for line in lines]
        self.args, self.term, self.env, self.before, self.wrapper = args, term, env, before, wrapper
        self.files = dict(FILES, **{"zu.rec": "4 40\n"}) if files is None else files
        self.record = record


def without(name):
    files = dict(FILES, **{"zu.rec": "4 40\n"})
    del files[name]
    return files


CASES = [
    Case("read-only record folder", 1, ["zu: cannot write the record locked/zu.rec: Permission denied"], "the record at Exit",
         exit_with_the_record_error, args=("-r", "locked/zu.rec"),
         before="mkdir locked && mv zu.rec locked/ && chmod 555 locked"),
    Case("file-size limit", 1, ["zu: cannot write the record zu.rec: File too large", re.compile(HISTORY_OFF)], "the record at Exit",
         exit_with_the_record_error,
         wrapper="sh -c 'ulimit -f 0; exec \"$0\" \"$@\"'"),
    Case("missing course", 1, ["zu: cannot read the course zucourse.txt: No such file or directory"], "the course",
         the_screen_says("Error: zucourse.txt course can not open."), files=without("zucourse.txt")),
    Case("missing game words", 1, ["zu: cannot read the game words zugame.txt: No such file or directory"], "the game words",
         the_screen_says("Error: game text can not open."), files=without("zugame.txt")),
    # Without a sample the menu goes on: a note, and the run ends as the learner asked.
    Case("missing sample", 0, ["zu: cannot read the sample zu.txt: No such file or directory"], "A sample text that could not be read",
         the_menu_after("Error: zu.txt text can not open."), files=without("zu.txt")),
    Case("named pipe without a writer as the sample", 0, ["zu: cannot read the sample pipe: not a regular file"], "A sample text that could not be read",
         the_menu_after("Error: pipe text can not open."), args=("pipe",), before="mkfifo pipe"),
    Case("TERM=dumb", 2, ["zu: terminal type 'dumb' lacks cursor addressing (cup) and clear screen (clear)"], "TERM=dumb",
         term="dumb"),
    Case("TERM unset", 2, ["zu: TERM is not set"], "TERM is not set", term=None),
    Case("terminfo without cup", 2, ["zu: terminal type 'zu-nocup' lacks cursor addressing (cup)"], "cursor addressing (cup)",
         term="zu-nocup", env={"TERMINFO": "terminfo"}, before=COMPILE_TERMINFO),
    Case("terminfo without clear", 2, ["zu: terminal type 'zu-noclear' lacks clear screen (clear)"], "clearing the screen (clear)",
         term="zu-noclear", env={"TERMINFO": "terminfo"}, before=COMPILE_TERMINFO),
    Case("--help >/dev/full", 1, ["zu: write error: No space left on device"], "--help or --version could not write to standard output", args=("--help",),
         wrapper="sh -c 'exec \"$0\" \"$@\" >/dev/full'"),
]


class Failures(e2e.ZuTestCase):
    def test_each_failure_ends_with_its_status_one_line_and_the_terminal_restored(self):
        for case in CASES:
            with self.subTest(case.name):
                s = self.session(case.files, args=case.args, term=case.term, env=case.env, shell=True,
                                 before=case.before, wrapper=case.wrapper)
                case.flow(s, self)
                self.assertEqual(s.status(), case.status)
                self.assertTrue(s.wait_for("stty:"))
                # Lines longer than the window as the shell wrote them, not as they wrapped.
                told = [line.rstrip() for line in s.tmux("capture-pane", "-p", "-J").split("\n") if line.strip()]
                self.assertEqual(len(told), len(case.lines) + 1, told)
                for line, pattern in zip(told, case.lines):
                    self.assertRegex(line, "^" + pattern + "$")
                self.assertEqual(sorted(told[-1].split()[1:]), ["echo", "icanon"], "the terminal is left raw")
                record = os.path.join(s.folder, "locked" if "locked" in case.before else "", "zu.rec")
                with open(record, "rb") as f:
                    self.assertEqual(f.read(), case.record)
                self.assertEqual(temporaries(s.folder), [])


MANUAL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "man", "zu.6")


def exit_statuses():
    """The manual's EXIT STATUS entries as plain text, by the status each begins with."""
    with open(MANUAL) as f:
        source = f.read()
    section = source.split(".SH EXIT STATUS\n", 1)[1].split("\n.SH ", 1)[0]
    entries = {}
    for entry in section.split(".TP\n")[1:]:
        lines = [plain(line) for line in entry.split("\n")]
        entries[lines[0]] = re.sub(r"\s+", " ", " ".join(lines[1:]))
    return entries


def plain(line):
    """A line of the manual's source as it reads: the font macros' words, joined as each joins them."""
    line = line.replace("\\-", "-")
    macro = re.match(r"\.([A-Z]+) ?(.*)", line)
    if not macro:
        return line
    name, words = macro.group(1), macro.group(2).replace('"', "").split()
    if name in ("B", "I"):
        return " ".join(words)
    if name in ("BR", "RB", "BI", "IB", "IR", "RI"):
        return "".join(words)
    return ""


class Manual(unittest.TestCase):
    def test_the_exit_status_section_names_every_case_under_its_status(self):
        entries = exit_statuses()
        self.assertEqual(sorted(entries), ["0", "1", "128+n", "2", "255"])
        for case in CASES:
            with self.subTest(case.name):
                self.assertIn(case.manual, entries[str(case.status)])
        # Those of the intro's and the hang-up tests.
        for status, words in (("1", "the keyboard template"), ("128+n", "129 after a hang-up"),
                              ("128+n", "143 after a termination")):
            self.assertIn(words, entries[status])


def temporaries(folder):
    return [os.path.join(at, name) for at, _, names in os.walk(folder) for name in names
            if name.startswith(".zu-record-")]


def kernel_log_would_wait():
    """Whether /proc/kmsg opens here and has nothing to read, so that a read of it would wait;
    never read, since reading takes the messages from the system's own logger."""
    try:
        fd = os.open("/proc/kmsg", os.O_RDONLY | os.O_NONBLOCK)
    except OSError:
        return False
    try:
        poller = select.poll()
        poller.register(fd, select.POLLIN)
        return not poller.poll(0)
    finally:
        os.close(fd)


class ReadThatWouldWait(e2e.ZuTestCase):
    def test_the_kernel_log_as_the_sample_is_a_file_that_cannot_be_read(self):
        if not kernel_log_would_wait():
            self.skipTest("/proc/kmsg does not open here, or holds messages a read would take")
        s = self.session(FILES, args=("/proc/kmsg",), shell=True)
        the_menu_after("Error: /proc/kmsg text can not open.")(s, self)
        self.assertEqual(s.status(), 0)
        self.assertTrue(s.wait_for("zu: cannot read the sample /proc/kmsg: Resource temporarily unavailable"))


class Refusals(barepty.BarePtyTestCase):
    def test_a_terminal_zu_cannot_drive_gets_the_line_and_nothing_else(self):
        for term, line in (("dumb", b"zu: terminal type 'dumb' lacks cursor addressing (cup) and clear screen (clear)"),
                           (None, b"zu: TERM is not set"), ("", b"zu: TERM is not set"),
                           ("zu-no-such-terminal", b"zu: unknown terminal type 'zu-no-such-terminal'")):
            with self.subTest(term):
                s = self.bare(FILES, term=term)
                self.assertEqual(s.ended(10), 2)
                s.pump(0.2)
                self.assertEqual(s.output, line + b"\r\n")
                self.assertTrue(s.cooked())


if __name__ == "__main__":
    unittest.main()
