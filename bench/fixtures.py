# The fixed data files the bench runs zu on: a sample of one known line, a short course, a game text
# and a keyboard template (the bundled UK one when the source tree has it, else a small one of ours).
import os
import shutil

# One line, so the line sentence and text practice put up is known; every letter, so the highlight
# and the fingers move across the whole keyboard.
SAMPLE_LINE = "the quick brown fox jumps over the lazy dog"

COURSE = [
    "asdf jkl;",
    "fad lad sad dad",
    "the lake is deep",
]

GAME_GROUPS = [
    "cat dog sun run hat map pen cup red box top win fix jam kid log mud nut owl pig",
    "apple house river stone cloud green light sound table water piano tiger",
    "keyboard practice together mountain question",
]

# Rows of 10, 10, 9 and 7 keys: digits with their shifted symbols, then the letters; fingers 1-4
# left, 6-9 right.
SMALL_TEMPLATE = """0 1 2 3
10 49 33 14 50 64 13 51 35 12 52 36 11 53 37 11 54 94 16 55 38 16 56 42 17 57 40 18 48 41 19
   7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7
10 113 81 4 119 87 3 101 69 2 114 82 1 116 84 1 121 89 6 117 85 6 105 73 7 111 79 8 112 80 9
   10 15 10 15 10 15 10 15 10 15 10 15 10 15 10 15 10 15 10 15
9 97 65 4 115 83 3 100 68 2 102 70 1 103 71 1 104 72 6 106 74 6 107 75 7 108 76 8
  10 15 10 15 10 15 10 15 10 15 10 15 10 15 10 15 10 15
7 122 90 4 120 88 3 99 67 2 118 86 1 98 66 1 110 78 6 109 77 6
  10 15 10 15 10 15 10 15 10 15 10 15 10 15
11 11 11 11 11 11 11 11 11 11
"""


def write_fixtures(folder, data_dir):
    """Writes the data files into folder; returns where the keyboard template came from."""
    with open(os.path.join(folder, "zu.txt"), "w") as f:
        f.write(SAMPLE_LINE + "\n")
    with open(os.path.join(folder, "zucourse.txt"), "w") as f:
        f.write("\n".join(COURSE) + "\n")
    with open(os.path.join(folder, "zugame.txt"), "w") as f:
        f.write("\n\n".join(GAME_GROUPS) + "\n")
    bundled = os.path.join(data_dir, "uk.key")
    template = os.path.join(folder, "uk.key")
    if os.path.isfile(bundled):
        shutil.copyfile(bundled, template)
        return bundled
    with open(template, "w") as f:
        f.write(SMALL_TEMPLATE)
    return "a small template of the bench"


def forget_record(folder):
    """Each run starts as a first run: no record file from the one before."""
    path = os.path.join(folder, "zu.rec")
    if os.path.exists(path):
        os.remove(path)
