"""The record writer killed 300 times at random moments, which never leaves a torn record or a
stray file. A record that cannot be written at Exit is one of the failures of test_failures."""

import os
import random
import signal
import subprocess
import tempfile
import shutil
import time
import unittest

import e2e

WRITER = os.environ.get("ZU_RECORD_WRITER", os.path.join(os.path.dirname(e2e.ZU), "tests", "record_writer"))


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
