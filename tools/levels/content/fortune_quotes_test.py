#!/usr/bin/env python3
"""Quote extraction from fortune files, on small fixtures."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "testdata")


def extract(*args):
    run = subprocess.run([sys.executable, os.path.join(HERE, "fortune_quotes.py"), *args],
                         capture_output=True, text=True, check=True)
    return run.stdout.splitlines()


class FortuneQuotesTest(unittest.TestCase):
    def test_keeps_one_paragraph_attributed_quotes_once(self):
        
        self.assertEqual(extract("--lang", "en", os.path.join(DATA, "sample.fortune")), [
            "Out of sight, out of mind.\tArthur Hugh Clough",
            "Whole quote in quotation marks.\tMark Twain",
        ])

    def test_reports_unfit_files_blocklisted_words_and_addresses(self):
        with tempfile.TemporaryDirectory() as work:
            unfit = os.path.join(work, "ethnic")  # a file the English list leaves out
            with open(unfit, "w", encoding="utf-8") as out:
                out.write("A joke that must not be played at all.\n\t\t-- Someone\n%\n")
            report = os.path.join(work, "dropped.tsv")
            kept = extract("--lang", "en", "--report", report, unfit, os.path.join(DATA, "sample.fortune"))
            self.assertEqual(len(kept), 2)
            with open(report, encoding="utf-8") as lines:
                self.assertEqual(lines.read().splitlines(), [
                    "unfit file: ethnic jokes\tethnic\t2 entries\t",
                    "blocklist (vulgar): damn\tsample.fortune\tDamn this quote, it has a bad word.\tWriter Three",
                    "subject is an e-mail address\tsample.fortune\tA fine line from a private mailbox.\t"
                    "someone@example.org",
                ])

    def test_language_judge_drops_quotes_in_another_language(self):
        words = os.path.join(DATA, "italian.words")
        self.assertEqual(extract("--language-wordlist", words, os.path.join(DATA, "sample.fortune")), [])

    def test_repairs_italian_ascii_accents_with_the_word_list(self):
        words = os.path.join(DATA, "italian.words")
        self.assertEqual(extract("--accent-wordlist", words, os.path.join(DATA, "italian.fortune")),
                         ["La vita è bella perché è breve, po' di tempo.\tQualcuno Noto"])

    def test_adds_our_proverbs_once_after_the_fortunes(self):
        
        with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as corpus:
            corpus.write("# a comment\n\nOut of sight, out of mind.\nToo short.\n"
                         "Still waters run deep, they say.\nStill waters run deep, they say!\n")
        try:
            self.assertEqual(extract("--lang", "en", "--proverbs", corpus.name, "--proverb-subject", "Proverb",
                                     os.path.join(DATA, "sample.fortune")), [
                "Out of sight, out of mind.\tArthur Hugh Clough",
                "Whole quote in quotation marks.\tMark Twain",
                "Still waters run deep, they say.\tProverb",
            ])
        finally:
            os.unlink(corpus.name)


if __name__ == "__main__":
    unittest.main()
