"""The record at Exit when it cannot be written (a read-only folder, a file-size limit): the
screen's own message, then one line on standard error once the terminal is restored, status 1,
the old record kept, no temporary left and the terminal back in cooked mode; and the writer
killed 300 times at random moments, which never leaves a torn record or a stray file."""

import os
import random
import signal
import subprocess
import tempfile
import shutil
import time
import unittest

import e2e

FILES = {"zu.txt": "The quick brown fox jumps over the lazy dog.\n",
         "zucourse.txt": "fff jjj fff jjj\n",
         "zugame.txt": "alpha beta\n",
         "uk.key": e2e.bundled("uk.key")}
WRITER = os.environ.get("ZU_RECORD_WRITER", os.path.join(os.path.dirname(e2e.ZU), "tests", "record_writer"))


class RecordNotWritten(e2e.ZuTestCase):
    def exit_with_the_record_error(self, s):
        self.to_menu(s)
        s.keys("0")
        self.assertTrue(s.wait_for("Error: can not write record file."))
        self.assertEqual(s.row(1).rstrip(), "Error: can not write record file.")
        s.keys("x")
        self.assertTrue(s.wait_for("typing this time."))
        s.keys("x")
        self.assertEqual(s.status(), 1)
        self.assertTrue(s.wait_for("stty:"))

    def test_a_read_only_folder_is_told_on_standard_error_after_the_screen_is_restored(self):
        s = self.session(FILES, args=("-r", "locked/zu.rec"), shell=True,
                         before="mkdir locked && echo '4 40' > locked/zu.rec && chmod 555 locked")
        self.exit_with_the_record_error(s)
        self.assertEqual(s.row(1).rstrip(), "zu: cannot write the record locked/zu.rec: Permission denied")
        self.assertEqual(sorted(s.row(2).split()[1:]), ["echo", "icanon"])
        self.assertEqual(s.read("locked/zu.rec"), b"4 40\n")
        self.assertEqual(sorted(os.listdir(os.path.join(s.folder, "locked"))), ["zu.rec"])

    def test_a_file_size_limit_is_a_write_error_not_a_kill(self):
        # Without the history, whose own note on the full disk would come after the record's.
        s = self.session(dict(FILES, **{"zu.rec": "4 40\n"}), args=("--no-history",), shell=True,
                         wrapper="sh -c 'ulimit -f 0; exec \"$0\" \"$@\"'")
        self.exit_with_the_record_error(s)
        self.assertEqual(s.row(1).rstrip(), "zu: cannot write the record zu.rec: File too large")
        self.assertEqual(sorted(s.row(2).split()[1:]), ["echo", "icanon"])
        self.assertEqual(s.read("zu.rec"), b"4 40\n")
        self.assertEqual([n for n in os.listdir(s.folder) if n.startswith(".zu-record-")], [])


class KilledWhileWriting(unittest.TestCase):
    OLD, NEW = b"12 3725\n", b"13 3726\n"

    def test_300_kills_at_random_moments_leave_a_whole_record_and_nothing_else(self):
        folder = tempfile.mkdtemp(prefix="zu-kills-")
        seed = int(time.time())
        chance = random.Random(seed)
        try:
            record = os.path.join(folder, "zu.rec")
            with open(record, "wb") as f:
                f.write(self.OLD)
            for kill in range(300):
                writer = subprocess.Popen([WRITER, "zu.rec"], cwd=folder, stdout=subprocess.PIPE)
                # Past up to two whole writes, then 0 to 3 ms into the next one.
                for _ in range(chance.randrange(3)):
                    writer.stdout.read(1)
                time.sleep(chance.random() * 0.003)
                writer.send_signal(signal.SIGKILL)
                writer.wait()
                writer.stdout.close()
                self.assertEqual(writer.returncode, -signal.SIGKILL, "kill %d (seed %d)" % (kill, seed))
                with open(record, "rb") as f:
                    self.assertIn(f.read(), (self.OLD, self.NEW), "kill %d (seed %d)" % (kill, seed))
                self.assertEqual(self.leftovers(folder), [], "kill %d (seed %d)" % (kill, seed))
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    @staticmethod
    def leftovers(folder):
        """Files beside the record, once the helper that finishes a rename begun before the kill,
        if there was one, has finished."""
        deadline = time.time() + 1
        while True:
            others = [n for n in os.listdir(folder) if n != "zu.rec"]
            if not others or time.time() > deadline:
                return others
            time.sleep(0.01)


if __name__ == "__main__":
    unittest.main()
