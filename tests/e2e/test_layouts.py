"""Keyboards from the system's keymap in the real terminal: the German and Dvorak boards drawn by the
intro, a German line typed with the keys a German keyboard sends, the system's own layout taken
when no argument names one, the template error for layouts that are not there, and the list of
the system's layouts."""

import os
import subprocess
import time
import unittest

import e2e

FIXTURES = os.path.join(os.path.dirname(__file__), "..", "fixtures")
GERMAN_LINE = "Zum Frühstück gibt es Müsli, Käse und einen großen Becher Tee."
FILES = {"zu.txt": "The quick brown fox jumps over the lazy dog.\n",
         "zucourse.txt": "fff jjj\n",
         "zugame.txt": "alpha\n"}
# The intro's keyboard (origin 3, 12): keyboard row r on screen row 12 + 2r, key c of a row at
# column 3 + 5c plus the row's indent (0, 7, 9 and 6 on a 105-key board, 11 on a 104-key one).
INTRO_HANDS = {18: (6, 75), 20: (4, 6, 8, 73, 75, 77)}
# Touch-typing colours of the bundled templates: left little, ring, middle, index; right index,
# middle, ring, little.
FINGER_COLOURS = {"left little": 12, "left ring": 14, "left middle": 10, "left index": 11,
                  "right index": 13, "right middle": 15, "right ring": 3, "right little": 6}


def row_of(pieces, bars=()):
    row = [" "] * 80
    for x, text in pieces:
        row[x - 1:x - 1 + len(text)] = list(text)
    for x in bars:
        row[x - 1] = "\u2593"
    return "".join(row)


def keys_from(x, symbols):
    return [(x + 5 * i, s) for i, s in enumerate(symbols)]


GERMAN_ROWS = {
    14: row_of(keys_from(8, ["^°", "1!", '2"', "3§", "4$", "5%", "6&", "7/", "8(", "9)", "0=", "ß?", " `"])),
    16: row_of(keys_from(15, list("QWERTZUIOPÜ") + ["+*"])),
    18: row_of(keys_from(17, list("ASDFGHJKLÖÄ") + ["#'"]), INTRO_HANDS[18]),
    20: row_of(keys_from(14, ["<>"] + list("YXCVBNM") + [",;", ".:", "-_"]), INTRO_HANDS[20]),
}
UK_ROW_16 = row_of(keys_from(15, list("QWERTYUIOP") + ["[{", "]}"]))
DVORAK_ROWS = {
    16: row_of(keys_from(15, ["'\"", ",<", ".>"] + list("PYFGCRL") + ["/?", "=+", "\\|"])),
    18: row_of(keys_from(17, list("AOEUIDHTNS") + ["-_"]), INTRO_HANDS[18]),
    20: row_of(keys_from(19, [";:"] + list("QJKXBMWVZ")), INTRO_HANDS[20]),
}


@unittest.skipUnless(e2e.SYSTEM_KEYMAPS, "built without libxkbcommon")
class Layouts(e2e.ZuTestCase):
    def intro(self, keyboard=None, files=FILES, env=None):
        args = ("-k", keyboard) if keyboard else ()
        s = self.session(files, args=args, env=env)
        self.assertTrue(s.wait_for(" abcdefghijklmnopqrstuvwxyz", timeout=10), "\n".join(s.plain()))
        return s

    def test_german_board_has_z_where_the_uk_one_has_y_and_umlauts_right_of_p(self):
        s = self.intro("de")
        for y, expected in GERMAN_ROWS.items():
            self.assertEqual(s.row(y), expected, "screen row %d" % y)
        positional = self.session(FILES, args=("zu.txt", "zucourse.txt", "de"))
        self.assertTrue(positional.wait_for(" abcdefghijklmnopqrstuvwxyz", timeout=10))
        self.assertEqual(positional.row(16), GERMAN_ROWS[16])
        rows = s.capture()
        self.assertEqual(rows[15][39].fg, FINGER_COLOURS["right index"], "Z")
        self.assertEqual(rows[15][64].fg, FINGER_COLOURS["right little"], "Ü")
        self.assertEqual(rows[19][18].fg, FINGER_COLOURS["left little"], "Y")
        uk = self.intro(files=dict(FILES, **{"uk.key": e2e.bundled("uk.key")}))
        self.assertEqual(uk.row(16), UK_ROW_16)

    def test_dvorak_board_has_its_own_home_row(self):
        s = self.intro("us(dvorak)")
        for y, expected in DVORAK_ROWS.items():
            self.assertEqual(s.row(y), expected, "screen row %d" % y)
        rows = s.capture()
        self.assertEqual(rows[17][21].fg, FINGER_COLOURS["left ring"], "O")
        self.assertEqual(rows[17][51].fg, FINGER_COLOURS["right middle"], "T")

    def test_german_line_typed_with_the_keys_a_german_keyboard_sends(self):
        with open(os.path.join(FIXTURES, "german.txt"), "rb") as f:
            line = next(line for line in f if line.startswith(GERMAN_LINE.encode("utf-8")))
        s = self.session(dict(FILES, **{"zu.txt": line}), args=("-k", "de"), env={"LANG": "C.UTF-8"})
        self.to_menu(s)
        s.keys("3")
        self.assertTrue(s.wait_for("Sentence Practice"))
        self.assertEqual(s.row(8)[1:1 + len(GERMAN_LINE)], GERMAN_LINE)
        # Keyboard at origin (2, 10): Z on row 14 at column 39, Ü at 64; Ä and Ö on row 16.
        places = {"Z": (14, 39), "ü": (14, 64), "ä": (16, 66), "ß": (12, 62)}
        typed = 0
        for ch, (y, x) in places.items():
            upto = GERMAN_LINE.index(ch)
            for c in GERMAN_LINE[typed:upto]:
                s.text(c)
                time.sleep(0.02)
            typed = upto
            time.sleep(0.2)
            lit = [(yy + 1, xx + 1, c.ch) for yy, row in enumerate(s.capture()[:25]) for xx, c in enumerate(row)
                   if c.bg == 3]
            self.assertEqual(lit, [(y, x, ch.upper() if ch != "ß" else ch)], "before %r" % ch)
        for c in GERMAN_LINE[typed:]:
            s.text(c)
            time.sleep(0.02)
        s.keys("x")
        self.assertTrue(s.wait_for("Keys/min: "))
        self.assertRegex(s.row(21), r"Keys/min: \d+  Accuracy: 100%  WPM: \d+")

    def test_system_layout_when_the_folder_has_no_uk_template(self):
        s = self.intro(env={"XKB_DEFAULT_LAYOUT": "de"})
        self.assertEqual(s.row(16), GERMAN_ROWS[16])
        here = self.intro(files=dict(FILES, **{"uk.key": e2e.bundled("uk.key")}), env={"XKB_DEFAULT_LAYOUT": "de"})
        self.assertEqual(here.row(16), UK_ROW_16)

    def test_layouts_that_are_not_there_give_the_template_error_naming_them(self):
        cases = [("xx", None), ("us(nonexistent)", None), ("de", "/nonexistent/xkb")]
        for name, root in cases:
            with self.subTest(name=name, root=root):
                env = {"XKB_CONFIG_ROOT": root} if root else None
                s = self.session(FILES, args=("-k", name), env=env)
                self.assertEqual(s.status(), 1)
                self.assertTrue(s.wait_for("Error: %s can not open keyboard template --Quit now" % name))


def list_layouts(env=None):
    return subprocess.run([e2e.ZU, "--list-layouts"], stdin=subprocess.DEVNULL, capture_output=True, text=True,
                          timeout=10, env=dict(os.environ, **(env or {})))


@unittest.skipUnless(e2e.SYSTEM_KEYMAPS, "built without libxkbcommon")
class ListLayouts(unittest.TestCase):
    def test_each_layout_then_its_variants_with_their_descriptions(self):
        result = list_layouts()
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        lines = result.stdout.splitlines()
        names = [line.split()[0] for line in lines]
        for name in ("gb", "de", "fr", "es", "se", "us(dvorak)", "us(colemak)"):
            self.assertIn(name, names)
        self.assertLess(names.index("us"), names.index("us(dvorak)"))
        self.assertEqual(len(names), len(set(names)))
        german = lines[names.index("de")]
        self.assertRegex(german, r"^de +German$")
        column = len(german) - len("German")
        self.assertTrue(all(len(line) > column and line[column - 1] == " " != line[column] for line in lines))

    def test_without_the_xkb_data_it_says_what_it_could_not_read(self):
        result = list_layouts({"XKB_CONFIG_ROOT": "/nonexistent/xkb"})
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertEqual(result.stderr, "zu: cannot read the list of keyboard layouts /nonexistent/xkb/rules/evdev.lst\n")


@unittest.skipIf(e2e.SYSTEM_KEYMAPS, "built with libxkbcommon")
class LayoutsWithoutKeymaps(e2e.ZuTestCase):
    def test_a_layout_gives_the_template_error_naming_it(self):
        s = self.session(FILES, args=("-k", "de"))
        self.assertEqual(s.status(), 1)
        self.assertTrue(s.wait_for("Error: de can not open keyboard template --Quit now"))


if __name__ == "__main__":
    unittest.main()
