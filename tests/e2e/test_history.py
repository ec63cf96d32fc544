"""The practice history with the real program: a course line typed goes into the history file,
zu --stats reports it without a terminal, and each fault of the history file leaves practice and
the record as they would be without a history, with one note on standard error."""

import json
import os
import re
import sqlite3
import subprocess
import time
import unittest

import e2e

COURSE = "fff jjj\nddd kkk\n"
FILES = {"zu.txt": "The quick brown fox.\n",
         "zucourse.txt": COURSE,
         "zugame.txt": "cat\n",
         "uk.key": e2e.bundled("uk.key")}
# The busy timeout a line waits for another zu's lock, and what a write may take beyond it.
BUSY_TIMEOUT_S = 0.1
SLACK_S = 1.0


def history_file(s):
    return os.path.join(s.folder, ".data", "zu", "history.db")


def make_history_folder(s):
    os.makedirs(os.path.dirname(history_file(s)), exist_ok=True)


def rows(path, sql):
    with sqlite3.connect("file:%s?mode=ro" % path, uri=True) as db:
        return db.execute(sql).fetchall()


class Practice(e2e.ZuTestCase):
    def type_a_course_line(self, s):
        """Course line 2, typed through; the seconds from its last key to its figures."""
        s.keys("1")
        self.assertTrue(s.wait_for("What do you like?"))
        s.keys("Enter")
        self.assertTrue(s.wait_for("The current line: 2"))
        for ch in "ddd kkk":
            s.text(ch)
            time.sleep(0.03)
        self.assertTrue(s.wait_for("\u2551ddd kkk"))
        start = time.monotonic()
        s.keys("x")
        self.assertTrue(s.wait_for("Accuracy: 100%"))
        waited = time.monotonic() - start
        s.keys("Escape")
        self.assertTrue(s.wait_for("Main Menu"))
        return waited

    def practise(self, s, locked_by=None):
        """A course line and Exit; the record must read course line 2."""
        self.to_menu(s)
        if locked_by:
            locked_by()
        waited = self.type_a_course_line(s)
        self.exit_from_menu(s)
        self.assertTrue(s.read("zu.rec").startswith(b"2 "), s.read("zu.rec"))
        return waited


class HistoryKept(Practice):
    def test_a_course_line_goes_into_the_history_and_stats_report_it_without_a_terminal(self):
        s = self.session(FILES, shell=True)
        self.practise(s)
        path = history_file(s)
        self.assertEqual(rows(path, "SELECT mode, layout, characters, wrong, words FROM entry"),
                         [("course", "uk", 7, 0, 2)])
        self.assertEqual([r[0] for r in rows(path, "SELECT expected FROM press ORDER BY id")],
                         [ord(c) for c in "ddd kkk"])
        self.assertTrue(s.wait_for("stty:"))
        self.assertNotIn("history", "".join(s.plain()))

        env = dict(os.environ, XDG_DATA_HOME=os.path.join(s.folder, ".data"), LANG="C", LC_ALL="C")
        report = subprocess.run([e2e.ZU, "--stats", "-k", os.path.join(s.folder, "uk.key")], env=env,
                                capture_output=True, text=True, stdin=subprocess.DEVNULL, timeout=10)
        self.assertEqual((report.returncode, report.stderr), (0, ""))
        self.assertIn("  Lines typed    1\n  Key presses    7\n", report.stdout)
        self.assertIn("Keys per minute, each day of practice", report.stdout)
        self.assertIn("The ten weakest keys", report.stdout)
        self.assertNotIn("\x1b[", report.stdout)
        self.assertRegex(report.stdout, r"\n +A +S +D +F +G +H +J +K +L ")

        figures = subprocess.run([e2e.ZU, "--stats", "--json"], env=env, capture_output=True, text=True,
                                 stdin=subprocess.DEVNULL, timeout=10)
        self.assertEqual(figures.returncode, 0)
        data = json.loads(figures.stdout)
        self.assertEqual(data["totals"]["lines"], 1)
        self.assertEqual(sorted(data["keys"]), [" ", "d", "k"])
        self.assertEqual((data["keys"]["d"]["presses"], data["keys"]["k"]["presses"]), (3, 3))

    def test_no_history_keeps_nothing_and_history_names_the_file(self):
        s = self.session(FILES, args=("--no-history",))
        self.practise(s)
        self.assertFalse(os.path.exists(os.path.join(s.folder, ".data")))
        named = self.session(FILES, args=("--no-history", "--history", "mine.db"))
        self.practise(named)
        self.assertFalse(os.path.exists(os.path.join(named.folder, "mine.db")))
        kept = self.session(FILES, args=("--history", "mine.db"))
        self.practise(kept)
        self.assertEqual(rows(os.path.join(kept.folder, "mine.db"), "SELECT count(*) FROM entry"), [(1,)])


def lock_held(test, s):
    """Another zu's write lock on the history, taken once zu has opened it, held to the end."""
    def take():
        db = sqlite3.connect(history_file(s), isolation_level=None, timeout=5)
        db.execute("BEGIN EXCLUSIVE")
        test.addCleanup(db.close)
    return take


def newer_history(s):
    make_history_folder(s)
    with sqlite3.connect(history_file(s)) as db:
        db.execute("CREATE TABLE future (x)")
        db.execute("PRAGMA user_version = 99")


def random_bytes(s):
    make_history_folder(s)
    with open(history_file(s), "wb") as f:
        f.write(bytes((i * 73 + 11) % 256 for i in range(8192)))


def foreign_text(s):
    make_history_folder(s)
    with open(history_file(s), "w") as f:
        f.write("my notes on typing\n")


def read_only_data_folder(s):
    os.chmod(s.folder, 0o777)
    os.makedirs(os.path.join(s.folder, ".data"), mode=0o555)
    os.chmod(os.path.join(s.folder, ".data"), 0o555)


AS_NOBODY = "setpriv --reuid=65534 --regid=65534 --clear-groups" if os.geteuid() == 0 else ""
# Under sh the limit is in blocks of 512 bytes: room for a new history, not for its lines.
FULL_DISK = "sh -c 'ulimit -f 128; exec \"$0\" \"$@\"'"

# name: what is done to the history before zu starts (or the lock taken at the menu), how zu is
# run, the note expected on standard error, and what must hold of the file afterwards.
FAULTS = [
    ("folder_not_writable", read_only_data_folder, {"wrapper": AS_NOBODY}, None,
     r"zu: the history is off for this run: cannot make the folder .*/\.data/zu: Permission denied", None),
    ("disk_full", None, {"wrapper": FULL_DISK}, None,
     r"zu: the history is off for (this run|the rest of this run): .*(File too large|full|disk I/O error)", None),
    ("locked_by_another_zu", None, {}, lock_held,
     r"zu: another zu kept .*history\.db locked; 1 entries of this run were not written to the history", None),
    ("corrupt_file", random_bytes, {}, None,
     r"zu: .*history\.db was not a usable history \(.*\); it was moved to .*history\.db\.corrupt-\d{8}-\d{6} "
     r"and a new history started", "moved"),
    ("foreign_file", foreign_text, {}, None,
     r"zu: .*history\.db was not a usable history \(.*\); it was moved to .*corrupt-\d{8}-\d{6} and a new history "
     r"started", "moved"),
    ("newer_schema_version", newer_history, {}, None,
     r"zu: the history is off for this run: .*history\.db: it was written by a newer zu \(schema version 99\), so it is "
     r"left as it is", "untouched"),
]


class HistoryFaults(Practice):
    def check_fault(self, prepare, options, lock, note, afterwards):
        # zu starts once the fault is in place.
        s = self.session(FILES, shell=True, before="while [ ! -e .ready ]; do sleep 0.02; done", **options)
        if prepare:
            prepare(s)
        open(os.path.join(s.folder, ".ready"), "w").close()
        before = open(history_file(s), "rb").read() if afterwards == "untouched" else None
        waited = self.practise(s, locked_by=lock(self, s) if lock else None)
        self.assertLess(waited, BUSY_TIMEOUT_S + SLACK_S)
        self.assertTrue(s.wait_for("stty:"))
        # The pane with its wrapped lines joined: a note is longer than a row.
        shown = "\n".join(line.rstrip() for line in s.tmux("capture-pane", "-p", "-J").split("\n"))
        self.assertRegex(shown, note)
        self.assertEqual(len(re.findall(r"^zu: ", shown, re.M)), 1, shown)
        if afterwards == "untouched":
            self.assertEqual(open(history_file(s), "rb").read(), before)
        if afterwards == "moved":
            self.assertEqual(rows(history_file(s), "SELECT mode FROM entry"), [("course",)])


def fault_test(prepare, options, lock, note, afterwards):
    return lambda self: self.check_fault(prepare, options, lock, note, afterwards)


for fault in FAULTS:
    setattr(HistoryFaults, "test_" + fault[0], fault_test(*fault[1:]))


if __name__ == "__main__":
    unittest.main()
