#!/usr/bin/env python3
"""Quote extraction from fortune files, on small fixtures."""
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "testdata")


def extract(*args):
    run = subprocess.run([sys.executable, os.path.join(HERE, "fortune_quotes.py"), *args],
                         capture_output=True, text=True, check=True)
    return run.stdout.splitlines()


class FortuneQuotesTest(unittest.TestCase):
    def test_keeps_one_paragraph_attributed_quotes_once(self):
        blocklist = os.path.join(HERE, "blocklist", "en.txt")
        self.assertEqual(extract("--blocklist", blocklist, os.path.join(DATA, "sample.fortune")), [
            "Out of sight, out of mind.\tArthur Hugh Clough",
            "Whole quote in quotation marks.\tMark Twain",
        ])

    def test_language_judge_drops_quotes_in_another_language(self):
        words = os.path.join(DATA, "italian.words")
        self.assertEqual(extract("--language-wordlist", words, os.path.join(DATA, "sample.fortune")), [])

    def test_repairs_italian_ascii_accents_with_the_word_list(self):
        words = os.path.join(DATA, "italian.words")
        self.assertEqual(extract("--accent-wordlist", words, os.path.join(DATA, "italian.fortune")),
                         ["La vita è bella perché è breve, po' di tempo.\tQualcuno Noto"])


if __name__ == "__main__":
    unittest.main()
