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


sys.path.insert(0, HERE)
import fortune_quotes  # noqa: E402


def write(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    return path


class SpellingRepairsTest(unittest.TestCase):
    def test_accents_come_back_only_where_the_word_lists_know_one_form(self):
        with tempfile.TemporaryDirectory() as work:
            words = write(work, "es.txt", "también\ndespués\nestá\nesta\nlos\ndel\nmás\nmas\nsé\nse\n")
            restore = fortune_quotes.AccentRestore([words])
            cases = [
                ("Tambien despues", "También después"),  # missing accents, one form each
                ("esta mas se", "esta mas se"),          # words of their own too: left alone
                ("TAMBIEN", "TAMBIÉN"),
                ("los del", "los del"),
                ("Xyzzy tambien", "Xyzzy también"),      # unknown words stay as they are
            ]
            for text, repaired in cases:
                self.assertEqual(restore(text), repaired)

    def test_italian_apostrophe_accents_without_the_word_list(self):
        with tempfile.TemporaryDirectory() as work:
            repair = fortune_quotes.AccentRepair(write(work, "it.txt", "perché\n"))
            cases = [
                ("Il papa' di Toto' e' qui", "Il papà di Totò è qui"),
                ("la concavita' della lente", "la concavità della lente"),
                ("ne' carne ne' pesce, poiche' no", "né carne né pesce, poiché no"),
                ("un po' di piu'", "un po' di più"),               # po' is an elision
                ("Va' e fa' presto", "Va' e fa' presto"),
                ("disse 'ciao' e ando'", "disse 'ciao' e ando'"),  # quoting: leave closing quotes
            ]
            for text, repaired in cases:
                self.assertEqual(repair(text), repaired)

    def test_near_duplicates_and_names(self):
        near = fortune_quotes.NearDuplicates()
        near.add("Out of sight, out of mind, as the old saying goes.")
        self.assertIsNotNone(near.earlier("Out of sight, out of mind, so the old saying goes."))
        self.assertIsNone(near.earlier("Out of money, out of luck, as every gambler knows."))
        names = fortune_quotes.Names("es")
        self.assertEqual(names("Johann Wolfang Von Goethe"), "Johann Wolfgang von Goethe")
        self.assertEqual(names("Séneca"), "Séneca")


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

    def test_unsigned_files_take_their_author_and_dhammapada_verses_their_text(self):
        with tempfile.TemporaryDirectory() as work:
            sayings = write(work, "seneka", "Niechaj twe słowa będą nieustraszone.\n%\nKrótko.\n%\n"
                                            "Signed line that stays signed here.\n\t\t-- Someone Else\n%\n")
            self.assertEqual(extract("--file-author", "seneka=Seneka", sayings), [
                "Niechaj twe słowa będą nieustraszone.\tSeneka",
                "Signed line that stays signed here.\tSomeone Else",
            ])
            translation = write(work, "dhammapada.txt",
                                "Front matter, 1985\n\n1. Pary\n\nUmysł poprzedza wszelkie myśli,\n"
                                "umysł je kształtuje. 1\n\n,,Skrzywdził mnie'' - kto tak myśli [uwaga\n"
                                "tłumacza] nie uspokoi się. 3\n\n2. Czujność\n")
            run = subprocess.run([sys.executable, os.path.join(HERE, "dhammapada_quotes.py"), translation],
                                 capture_output=True, text=True, check=True)
            self.assertEqual(run.stdout.splitlines(), [
                "Umysł poprzedza wszelkie myśli, umysł je kształtuje.",
                "„Skrzywdził mnie” - kto tak myśli nie uspokoi się.",
            ])

    def test_language_judge_drops_quotes_in_another_language(self):
        words = os.path.join(DATA, "italian.words")
        self.assertEqual(extract("--language-wordlist", words, os.path.join(DATA, "sample.fortune")), [])

    def test_repairs_italian_ascii_accents_with_the_word_list(self):
        words = os.path.join(DATA, "italian.words")
        self.assertEqual(extract("--accent-wordlist", words, os.path.join(DATA, "italian.fortune")),
                         ["La vita è bella perché è breve, po' di tempo.\tQualcuno Noto"])

    def test_mends_listed_slips_and_a_space_before_a_stop_and_leaves_out_the_unmendable(self):
        spelling = fortune_quotes.Spelling("xx", {"des- nudarse": "desnudarse", "pasíon": "pasión", "aiestos": ""})
        for found, mended in [
            ("Vestirse y des- nudarse.", "Vestirse y desnudarse."),
            ("Una pasíon , sin más .", "Una pasión, sin más."),
            ("La pasíonaria queda...", "La pasíonaria queda..."),  # whole words only
            ("Y así forjar aiestos.", None),
        ]:
            self.assertEqual(spelling(found), mended, found)

    def test_typewriter_quotes_become_typeset_ones(self):
        for found, typeset in [
            ("You use the word `paradigm' without knowing.", "You use the word ‘paradigm’ without knowing."),
            ("`I'm staying home.'", "‘I'm staying home.’"),  # the apostrophe of I'm does not close
            ("Andrea `Zuse' Balestrero", "Andrea ‘Zuse’ Balestrero"),
            ("Editorial da revista ``Harper''", "Editorial da revista “Harper”"),
            ("Rock 'n' roll", "Rock 'n' roll"),
        ]:
            self.assertEqual(fortune_quotes.tex_quotes(found), typeset, found)

    def test_adds_our_corpora_once_after_the_fortunes_each_under_its_subject(self):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as corpus, \
                tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as second:
            corpus.write("# a comment\n\nOut of sight, out of mind.\nToo short.\n"
                         "Still waters run deep, they say.\nStill waters run deep, they say!\n")
            second.write("Still waters run deep, they say.\nA stitch in time saves nine.\nHaste makes waste.\nToo short.\n")
        try:
            self.assertEqual(extract("--lang", "en", "--proverbs", f"{corpus.name}=Proverb",
                                     "--proverbs", f"{second.name}=Saying",
                                     os.path.join(DATA, "sample.fortune")), [
                "Out of sight, out of mind.\tArthur Hugh Clough",
                "Whole quote in quotation marks.\tMark Twain",
                "Still waters run deep, they say.\tProverb",
                "A stitch in time saves nine.\tSaying",
                "Haste makes waste.\tSaying",
            ])
            # A language with no fortune files at all.
            self.assertEqual(extract("--proverbs", f"{second.name}=Saying"), [
                "Still waters run deep, they say.\tSaying",
                "A stitch in time saves nine.\tSaying",
                "Haste makes waste.\tSaying",
            ])
        finally:
            os.unlink(corpus.name)
            os.unlink(second.name)

if __name__ == "__main__":
    unittest.main()
