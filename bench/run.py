#!/usr/bin/env python3
# The terminal bench: the built zu on a pseudo-terminal of 80 x 25 with fixed data, measured against
# its budget (start-up, bytes and time a key, Esc, CPU and wake-ups at rest, peak memory) and printed
# as one table. Key → echo is also measured against a raw cat on the same kind of terminal in the run.
import argparse
import os
import shlex
import shutil
import statistics
import sys
import tempfile
import time
from collections import defaultdict

# The bench runs from the source tree, which it leaves as it found it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fixtures import SAMPLE_LINE, forget_record, write_fixtures  # noqa: E402
from session import Session  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

INVITATION = "Press any key ..."
# The intro writes the alphabet right after drawing the keyboard and the hands.
INTRO_ALPHABET = " abcdefghijklmnopqrstuvwxyz"
# A layout zu builds from the system's keymap rather than reads from a file, given as the third
# argument so that builds without the keyboard option can be compared.
KEYMAP_ARGUMENTS = ("zu.txt", "zucourse.txt", "de")
INVITATION_ROW, INVITATION_COLUMN = 23, 25
TOTAL_TIME = "total time"
MENU = "Main Menu"
# The menu item reads "Sentence Practice" too: the title is told apart by its place.
SENTENCE_TITLE, SENTENCE_TITLE_ROW, SENTENCE_TITLE_COLUMN = "Sentence Practice", 2, 2
LINES_QUESTION = "How many lines would you practise?"
DIFFICULTY_QUESTION = "Please input the difficulty"

# Output that pauses this long is taken as a finished drawing.
QUIET_S = 0.015
# Ten keys a second: fast for a learner, slow enough that each key's output has ended before the next.
KEY_INTERVAL_S = 0.1
# Budgets of the windowed figures hold for this many seconds; shorter windows scale them down.
BUDGET_WINDOW_S = 10.0

NOT_REACHED = "n/a (screen not reached)"
NOT_DRAWN = "n/a (not fully drawn)"
NOT_ECHOED = "n/a (typed line not echoed)"


class Figure:
    def __init__(self, key, name, budget, decimals, windowed=False):
        self.key = key
        self.name = name
        self.budget = budget
        self.decimals = decimals
        self.windowed = windowed

    def title(self, window):
        return self.name.format(window=f"{window:g}")

    def budget_for(self, window):
        if self.budget is None or not self.windowed:
            return self.budget
        return self.budget * window / BUDGET_WINDOW_S


FIGURES = [
    Figure("startup_first", "exec → invitation first seen (ms)", None, 1),
    Figure("startup_drawn", "exec → invitation fully drawn (ms)", 10, 1),
    Figure("keymap_invitation_cost", "exec → invitation first seen: de from the keymap over uk.key (ms)", 1, 1),
    Figure("intro_keyboard", "exec → intro keyboard drawn, uk.key (ms)", None, 1),
    Figure("keymap_intro_keyboard", "exec → intro keyboard drawn, de from the keymap (ms)", None, 1),
    Figure("keymap_keyboard_cost", "intro keyboard drawn: de from the keymap over uk.key (ms)", 15, 1),
    Figure("floor_echo", "key → echo, raw cat on the same terminal (ms)", None, 3),
    Figure("sentence_echo", "key → echo, sentence practice (ms)", None, 3),
    Figure("sentence_echo_above", "key → echo above the raw-cat floor, sentence practice (ms)", 0.10, 3),
    Figure("sentence_bytes", "bytes per key, sentence practice (keyboard + hands)", 130, 1),
    Figure("sentence_cpu", "CPU per key, sentence practice (µs)", None, 0),
    Figure("sentence_writes", "write calls per key, sentence practice", None, 1),
    Figure("text_echo", "key → echo, text practice (ms)", None, 3),
    Figure("text_bytes", "bytes per key, text practice (echo only)", 15, 1),
    Figure("text_cpu", "CPU per key, text practice (µs)", None, 0),
    Figure("text_writes", "write calls per key, text practice", None, 1),
    Figure("escape", "Esc → reaction, sentence practice (ms)", 12, 1),
    Figure("escape_50", "Esc → reaction with ESCDELAY=50 (ms)", None, 1),
    Figure("menu_cpu", "idle at the menu {window} s: CPU (ms)", 1, 2, windowed=True),
    Figure("menu_wakeups", "idle at the menu {window} s: wake-ups", 0, 0, windowed=True),
    Figure("game_cpu", "game at difficulty 3, {window} s, no key: CPU (ms)", 12, 2, windowed=True),
    Figure("game_wakeups", "game at difficulty 3, {window} s, no key: wake-ups", 40, 0, windowed=True),
    Figure("peak_memory", "peak resident memory (MiB)", 4, 2),
]


class Results:
    """Samples of each figure over all runs, and why a figure had none."""

    def __init__(self):
        self.samples = defaultdict(list)
        self.missing = {}

    def add(self, key, value):
        self.samples[key].append(value)

    def miss(self, key, reason):
        self.missing.setdefault(key, reason)

    def median(self, key):
        values = self.samples.get(key)
        return statistics.median(values) if values else None


def start(command, folder, results, memory, env=None):
    """zu from exec to its main menu; the session at the menu, or None."""
    forget_record(folder)
    session = Session(command[0], folder, command[1:], env)
    first = session.wait_for(INVITATION, 5.0)
    if first is None:
        results.miss("startup_first", NOT_REACHED)
        results.miss("startup_drawn", NOT_REACHED)
    else:
        results.add("startup_first", session.since_start_ms(first))
        drawn = session.settle(QUIET_S)
        if drawn is not None and session.screen.shows(INVITATION, INVITATION_ROW, INVITATION_COLUMN):
            results.add("startup_drawn", session.since_start_ms(drawn))
        else:
            results.miss("startup_drawn", NOT_DRAWN)
    # A key cuts the intro short, the next one passes the total-time report.
    for _ in range(3):
        if session.screen.contains(MENU):
            break
        session.send(b" ")
        screen = session.screen
        session.pump(time.monotonic() + 2.0, lambda: screen.contains(MENU) or screen.contains(TOTAL_TIME))
        session.settle(0.05)
    if not session.screen.contains(MENU):
        finish(session, memory)
        return None
    session.settle(0.1)
    return session


def intro_moments(command, folder, memory, args=()):
    """Milliseconds from exec to the invitation and to the intro's keyboard; None where not seen."""
    forget_record(folder)
    session = Session(command[0], folder, command[1:] + list(args))
    invitation = session.wait_for(INVITATION, 5.0)
    keyboard = session.wait_for(INTRO_ALPHABET, 5.0) if invitation is not None else None
    finish(session, memory)
    return tuple(None if moment is None else session.since_start_ms(moment) for moment in (invitation, keyboard))


def measure_keymap_start(command, folder, results, memory):
    """The intro on the bundled template and on a layout of the system's keymap, one start each, so
    that each difference compares two starts made side by side."""
    bundled = intro_moments(command, folder, memory)
    generated = intro_moments(command, folder, memory, KEYMAP_ARGUMENTS)
    figures = [("intro_keyboard", bundled[1]), ("keymap_intro_keyboard", generated[1])]
    for key, at in (("keymap_invitation_cost", 0), ("keymap_keyboard_cost", 1)):
        both = bundled[at] is not None and generated[at] is not None
        figures.append((key, generated[at] - bundled[at] if both else None))
    for key, value in figures:
        if value is None:
            results.miss(key, NOT_REACHED)
        else:
            results.add(key, value)


def finish(session, memory):
    memory.append(session.peak_memory_kib())
    session.close()


def window(session, seconds):
    """CPU milliseconds and wake-ups of the next seconds."""
    cpu, wake_ups = session.cpu_ms(), session.wake_ups()
    session.pump(time.monotonic() + seconds)
    return session.cpu_ms() - cpu, session.wake_ups() - wake_ups


def type_line(session, line):
    """Types line at a steady pace; the bytes the program wrote after each key, and the
    milliseconds from each key to the first of them."""
    counts, echoes = [], []
    due = time.monotonic()
    for ch in line:
        session.send(ch.encode())
        due += KEY_INTERVAL_S
        counts.append(session.pump(due))
        if session.first_output is not None:
            echoes.append((session.first_output - session.sent) * 1000.0)
    return counts, echoes


def echo_floor(folder):
    """Median key → echo of a raw cat on the same kind of pseudo-terminal: what any program pays."""
    shell = shutil.which("sh") or "/bin/sh"
    session = Session(shell, folder, ["-c", "stty raw -echo && exec cat"])
    try:
        for _ in range(50):
            session.send(b".")
            if session.pump(time.monotonic() + 0.1) > 0:
                break
        session.settle(0.1)
        _, echoes = type_line(session, SAMPLE_LINE)
    finally:
        session.close()
    return statistics.median(echoes) if len(echoes) == len(SAMPLE_LINE) else None


def measure_menu(session, results, seconds):
    cpu, wake_ups = window(session, seconds)
    results.add("menu_cpu", cpu)
    results.add("menu_wakeups", wake_ups)


def measure_typing(session, results, mode, choose, floor=None):
    """Key → echo and bytes (medians over the line's keys), CPU and write calls a key while typing
    the sample line in mode (sentence or text); with the run's floor, the echo above it."""
    keys = [f"{mode}_echo", f"{mode}_bytes", f"{mode}_cpu", f"{mode}_writes"]
    if floor is not None:
        keys.append(f"{mode}_echo_above")
    if not choose(session) or session.wait_for(SAMPLE_LINE, 2.0) is None:
        for key in keys:
            results.miss(key, NOT_REACHED)
        return
    session.settle(0.1)
    cpu, writes = session.cpu_ms(), session.write_calls()
    counts, echoes = type_line(session, SAMPLE_LINE)
    cpu, writes = session.cpu_ms() - cpu, session.write_calls() - writes
    # The line to type and the learner's copy of it.
    if session.screen.count(SAMPLE_LINE) < 2:
        for key in keys:
            results.miss(key, NOT_ECHOED)
        return
    typed = len(counts)
    if echoes:
        results.add(keys[0], statistics.median(echoes))
        if floor is not None:
            results.add(keys[4], statistics.median(echoes) - floor)
    results.add(keys[1], statistics.median(counts))
    for key, value in zip(keys[2:4], (cpu * 1000.0, writes)):
        results.add(key, value / typed)


def choose_sentence(session):
    session.send(b"3")
    screen = session.screen
    title = (SENTENCE_TITLE, SENTENCE_TITLE_ROW, SENTENCE_TITLE_COLUMN)
    session.pump(time.monotonic() + 2.0, lambda: screen.shows(*title))
    return screen.shows(*title)


def choose_text(session):
    session.send(b"4")
    if session.wait_for(LINES_QUESTION, 2.0) is None:
        return False
    session.settle(0.05)
    session.send(b"\r")
    return True


def measure_escape(session, results, key):
    """Milliseconds from a lone Esc in sentence practice to the first of what it changes."""
    if not choose_sentence(session) or session.wait_for(SAMPLE_LINE, 2.0) is None:
        results.miss(key, NOT_REACHED)
        return
    session.settle(0.1)
    session.send(b"\x1b")
    session.pump(time.monotonic() + 1.0, lambda: session.first_output is not None)
    if session.first_output is None:
        results.miss(key, NOT_REACHED)
        return
    results.add(key, (session.first_output - session.sent) * 1000.0)


def measure_game(session, results, seconds):
    session.send(b"6")
    if session.wait_for(DIFFICULTY_QUESTION, 2.0) is None:
        results.miss("game_cpu", NOT_REACHED)
        results.miss("game_wakeups", NOT_REACHED)
        return
    session.settle(0.05)
    session.send(b"3")
    session.pump(time.monotonic() + 0.05)
    session.send(b"\r")
    if not session.wait_until_gone(DIFFICULTY_QUESTION, 2.0):
        results.miss("game_cpu", NOT_REACHED)
        results.miss("game_wakeups", NOT_REACHED)
        return
    cpu, wake_ups = window(session, seconds)
    results.add("game_cpu", cpu)
    results.add("game_wakeups", wake_ups)


def one_run(command, folder, results, seconds):
    memory = []
    floor = echo_floor(folder)
    if floor is None:
        results.miss("floor_echo", "n/a (cat did not echo)")
        results.miss("sentence_echo_above", "n/a (no floor)")
    else:
        results.add("floor_echo", floor)
    # Each measurement on a fresh start, so that none inherits another's state and every start is timed.
    measures = [
        (None, lambda s: measure_menu(s, results, seconds)),
        (None, lambda s: measure_typing(s, results, "sentence", choose_sentence, floor)),
        (None, lambda s: measure_typing(s, results, "text", choose_text)),
        (None, lambda s: measure_escape(s, results, "escape")),
        ({"ESCDELAY": "50"}, lambda s: measure_escape(s, results, "escape_50")),
        (None, lambda s: measure_game(s, results, seconds)),
    ]
    for env, measure in measures:
        session = start(command, folder, results, memory, env)
        if session is None:
            continue
        measure(session)
        finish(session, memory)
    measure_keymap_start(command, folder, results, memory)
    for figure in FIGURES:
        if not results.samples[figure.key]:
            results.miss(figure.key, NOT_REACHED)
    peaks = [kib for kib in memory if kib > 0]
    if peaks:
        results.add("peak_memory", max(peaks) / 1024.0)


def cell(results, figure, window):
    """The measured value and whether it keeps the budget."""
    value = results.median(figure.key)
    if value is None:
        return results.missing.get(figure.key, NOT_REACHED), "—"
    budget = figure.budget_for(window)
    within = "—" if budget is None else ("yes" if value <= budget + 1e-9 else "no")
    return f"{value:.{figure.decimals}f}", within


def budget_text(figure, window):
    budget = figure.budget_for(window)
    if budget is None:
        return "—"
    return "0" if budget == 0 else f"≤ {budget:g}"


def print_table(binaries, results, window, out):
    header = ["figure", "budget"]
    for label, _ in binaries:
        header += [label, "within?"] if len(binaries) > 1 else ["measured", "within?"]
    rows = []
    for figure in FIGURES:
        row = [figure.title(window), budget_text(figure, window)]
        for label, _ in binaries:
            row += list(cell(results[label], figure, window))
        rows.append(row)
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(len(header))]

    def line(cells):
        return "| " + " | ".join(c.ljust(w) for c, w in zip(cells, widths)) + " |"

    if len(binaries) > 1:
        for label, binary in binaries:
            print(f"{label}: {binary}", file=out)
    print(line(header), file=out)
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|", file=out)
    for row in rows:
        print(line(row), file=out)


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description="Run zu on a pseudo-terminal and compare it with its budget.")
    which = parser.add_mutually_exclusive_group()
    which.add_argument("--zu", default=os.path.join(SOURCE, "build", "zu"),
                       help="the zu binary, with options after it if any (default: build/zu)")
    which.add_argument("--compare", nargs=2, metavar=("A", "B"),
                       help="two zu binaries side by side, each with options after it if any")
    parser.add_argument("--runs", type=int, help="runs of each measurement; the median is shown (default 5)")
    parser.add_argument("--window", type=float, help="seconds of each idle window (default 10)")
    parser.add_argument("--quick", action="store_true", help="one run, 2 s idle windows: a smoke run")
    parser.add_argument("--data", default=os.path.join(SOURCE, "data"), help="where uk.key is copied from")
    args = parser.parse_args(argv)
    args.runs = args.runs or (1 if args.quick else 5)
    args.window = args.window or (2.0 if args.quick else BUDGET_WINDOW_S)
    return args


def main(argv):
    args = parse_arguments(argv)
    commands = [shlex.split(c) for c in (args.compare or [args.zu])]
    labels = ["A", "B"] if args.compare else ["zu"]
    for command in commands:
        command[0] = os.path.abspath(command[0])
        if not os.access(command[0], os.X_OK):
            print(f"bench: no executable {command[0]}", file=sys.stderr)
            return 2
    binaries = list(zip(labels, [shlex.join(c) for c in commands]))
    results = {label: Results() for label, _ in binaries}
    with tempfile.TemporaryDirectory(prefix="zu-bench-") as folder:
        template = write_fixtures(folder, args.data)
        print(f"bench: keyboard template from {template}", file=sys.stderr)
        for run in range(args.runs):
            for label, binary in binaries:
                print(f"bench: run {run + 1}/{args.runs} of {binary}", file=sys.stderr)
                one_run(shlex.split(binary), folder, results[label], args.window)
    print_table(binaries, results, args.window, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
