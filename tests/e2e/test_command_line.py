"""The real zu's command line: refusals in the GNU form before any screen, --help and --version
on an unwritable standard output, options whose features this build lacks, '--' before a name
that begins with a dash, and keyboards by name."""

import subprocess
import unittest

import e2e

FILES = {"zu.txt": "The quick brown fox jumps over the lazy dog.\n",
         "-odd.txt": "An odd name for a sample.\n",
         "zucourse.txt": "fff jjj fff jjj\nddd kkk ddd kkk\n",
         "zugame.txt": "alpha beta\n\ngamma\n",
         "uk.key": e2e.bundled("uk.key")}

TRY = "Try 'zu --help' for more information.\n"


def run(*args, stdout=subprocess.PIPE):
    return subprocess.run([e2e.ZU] + list(args), stdin=subprocess.DEVNULL, stdout=stdout, stderr=subprocess.PIPE,
                          text=True, timeout=10)


class Refusals(unittest.TestCase):
    def test_unknown_options_and_missing_arguments_get_getopts_line_then_the_hint(self):
        for args, line in ((["--bogus"], "zu: unrecognized option '--bogus'\n"),
                           (["-x", "a.txt"], "zu: invalid option -- 'x'\n"),
                           (["a.txt", "--course"], "zu: option '--course' requires an argument\n"),
                           (["-k"], "zu: option requires an argument -- 'k'\n"),
                           (["--mode", "purple"],
                            "zu: unknown display mode purple (use color, mono, colornogame or mononogame)\n")):
            result = run(*args)
            self.assertEqual(result.returncode, 2, args)
            self.assertEqual(result.stdout, "", args)
            self.assertEqual(result.stderr, line + TRY, args)

    def test_help_lists_every_option_and_version_prints_the_version(self):
        result = run("--help")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertTrue(result.stdout.startswith("Usage: zu [OPTION]... [SAMPLE [COURSE [KEYBOARD [RECORD [MODE]]]]]\n"))
        for option in ("--sample FILE", "--course FILE", "--keyboard NAME", "--record FILE", "--mode WORD",
                       "--history FILE", "--no-history", "--stats", "--json", "--drill", "--target N",
                       "--guide WHEN", "--list-layouts", "--palette WHICH", "--no-blink", "--help", "--version"):
            self.assertIn(option, result.stdout)
        version = run("--version")
        self.assertEqual(version.returncode, 0)
        self.assertRegex(version.stdout, r"^zu \d+\.\d+\.\d+\n$")

    def test_help_and_version_fail_when_standard_output_cannot_be_written(self):
        for arg in ("--help", "--version"):
            with open("/dev/full", "w") as full:
                result = run(arg, stdout=full)
            self.assertEqual(result.returncode, 1, arg)
            self.assertEqual(result.stderr, "zu: write error: No space left on device\n", arg)

    def test_options_this_build_lacks_say_so_and_end_with_status_1(self):
        # Only the system's keymaps can be left out of a build.
        if e2e.SYSTEM_KEYMAPS:
            self.skipTest("this build has every option's feature")
        result = run("--list-layouts")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, "zu: --list-layouts is not available in this build\n")


class NamesAndKeyboards(e2e.ZuTestCase):
    def test_double_dash_takes_a_name_that_begins_with_a_dash(self):
        s = self.session(FILES, args=("--", "-odd.txt"))
        self.to_menu(s)
        s.keys("3")
        self.assertTrue(s.wait_for("An odd name for a sample."))
        s.keys("Escape")
        self.assertTrue(s.wait_for("Main Menu"))
        self.exit_from_menu(s)

    def test_a_keyboard_by_name_is_its_template_and_an_unknown_name_is_the_template_error(self):
        s = self.session(dict(FILES, **{"us.key": e2e.bundled("us.key")}), args=("-k", "us"))
        self.assertTrue(s.wait_for("2@   3#"))
        self.to_menu(s)
        self.exit_from_menu(s)

        s = self.session(FILES, args=("a", "b", "zz"))
        self.assertTrue(s.wait_for("Error: zz can not open keyboard template --Quit now"))
        self.assertEqual(s.status(), 1)


if __name__ == "__main__":
    unittest.main()
