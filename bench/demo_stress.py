#!/usr/bin/env python3
# Many starts of the built zu side by side, each on a bare pseudo-terminal of 80 x 25 (no tmux, no
# terminal emulator answering anything): every one must play the opening demo to its end with the
# invitation still on the screen, and then take a key. Prints the count of starts that did not,
# with the screen each was left on. With --late-size the window learns its size only after the
# start, at a random moment, as some harnesses give it. Not part of CI:
# `bench/demo_stress.py --zu build/zu [--late-size 0.006]`.
import argparse
import concurrent.futures
import os
import random
import shutil
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fixtures import write_fixtures  # noqa: E402
from session import Session  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ALPHABET = "abcdefghijklmnopqrstuvwxyz"
INVITATION = "Press any key ..."
INVITATION_ROW, INVITATION_COLUMN = 23, 25
TYPED_ROW, LETTERS_COLUMN = 11, 2
TOTAL_TIME = "The total time you spent on practice was:"
# A session starts zu from the current folder, which the whole process shares.
spawning = threading.Lock()


def demo_ended(screen):
    return screen.shows(ALPHABET, TYPED_ROW, LETTERS_COLUMN) and screen.shows(INVITATION, INVITATION_ROW,
                                                                                 INVITATION_COLUMN)


def one_start(zu, number, timeout, late):
    """None when the start went as it should, else what went wrong and the screen it left. late:
    the most seconds after the start at which the window learns its size."""
    folder = tempfile.mkdtemp(prefix="zu-demo-stress-")
    session = None
    try:
        write_fixtures(folder, os.path.join(SOURCE, "data"))
        # The session's home is the folder, so the history stays there too.
        with spawning:
            session = Session(zu, folder, ("-r", os.path.join(folder, "zu.rec")),
                              size_after_start=random.uniform(0.0001, late) if late else 0.0)
        session.pump(time.monotonic() + timeout, lambda: demo_ended(session.screen))
        if not demo_ended(session.screen):
            return "start %d: the demo did not reach its end within %g s\n%s" % (number, timeout,
                                                                                    session.screen.text())
        session.send(b"x")
        if session.wait_for(TOTAL_TIME, timeout) is None:
            return "start %d: no total-time report after a key\n%s" % (number, session.screen.text())
        return None
    finally:
        if session:
            session.close()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--zu", default=os.path.join(SOURCE, "build", "zu"))
    parser.add_argument("--starts", type=int, default=3000)
    parser.add_argument("--parallel", type=int, default=24)
    parser.add_argument("--timeout", type=float, default=20.0, help="seconds a demo may take under load")
    parser.add_argument("--late-size", type=float, default=0.0, metavar="SECONDS",
                        help="the window learns its size up to this long after the start (0: before it)")
    args = parser.parse_args()
    zu = os.path.abspath(args.zu)
    began = time.monotonic()
    failures = []
    with concurrent.futures.ThreadPoolExecutor(args.parallel) as pool:
        for result in pool.map(lambda n: one_start(zu, n, args.timeout, args.late_size), range(args.starts)):
            if result:
                failures.append(result)
                print(result, flush=True)
    sized = "size up to %g s late" % args.late_size if args.late_size else "size before the start"
    print("%d starts, %d in parallel, %s, %.0f s: %d stalled" % (args.starts, args.parallel, sized,
                                                               time.monotonic() - began, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
