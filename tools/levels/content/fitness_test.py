#!/usr/bin/env python3
"""The fitness rules, and every shipped catalogue held to them."""
import glob
import json
import os
import subprocess
import sys
import unittest

import fitness

DATABASE = os.path.join(fitness.HERE, "..", "..", "..", "data", "database")
# Catalogue names that are not the language code of their blocklist.
CATALOGUE_LANGUAGE = {"AZ": "az", "HR": "hr"}


class FitnessRulesTest(unittest.TestCase):
    def test_subjects_that_are_not_a_person(self):
        cases = [
            ("Mark Twain", None),
            ("Da it.hobby.umorismo", "subject is a newsgroup"),
            ("alt.quotations", "subject is a newsgroup"),
            ("J. R. R. Tolkien", None),
            ("john@example.org", "subject is an e-mail address"),
            ("Www.frases.com", "subject is a web address"),
            ("http://example.net/quotes", "subject is a web address"),
            ("XY", "subject is a placeholder"),
            ("Anónim", "subject is a placeholder"),
            ("Level XXXX", "subject is a placeholder"),
        ]
        for subject, reason in cases:
            with self.subTest(subject=subject):
                self.assertEqual(fitness.subject_problem(subject), reason)

    def test_blocklist_words_prefixes_phrases_and_turkish_case(self):
        english = fitness.Blocklist.for_language("en")
        self.assertEqual(english.hit("Murderous intent"), ("violent", "murderous"))
        self.assertEqual(english.hit("Jesus Christ, not again"), ("blasphemous", "jesus christ"))
        self.assertIsNone(english.hit("Christ the King; Jesus wept."))  # only the phrase is listed
        self.assertIsNone(english.hit("Sussex is a county"))  # whole words, not inside words
        turkish = fitness.Blocklist.for_language("tr")
        self.assertEqual(turkish.hit("SARHOŞ"), ("drugs", "sarhoş"))
        self.assertEqual(turkish.hit("İNTİHAR"), ("violent", "intihar"))


class CleanWordlistTest(unittest.TestCase):
    def clean(self, language, words, *flags):
        run = subprocess.run([sys.executable, os.path.join(fitness.HERE, "clean_wordlist.py"), language, *flags],
                             input="\n".join(words) + "\n", capture_output=True, text=True, check=True)
        return run.stdout.split()

    def test_slurs_names_and_possessives_leave_the_bonus_words(self):
        english = ["Dallas", "Dallas's", "dog", "dog's", "Dog", "Monday", "English", "Percy", "nigger", "spic",
                   "spice", "fuck", "fucking", "Nazism"]
        self.assertEqual(self.clean("en", english, "--english"), ["dog", "Dog", "Monday", "English", "spice"])
        # Without --english only the slurs and vulgar words go; Turkish lower case rules apply.
        self.assertEqual(self.clean("tr", ["İBNE/AB", "ibne", "insan/A"]), ["insan/A"])


class ShippedCataloguesTest(unittest.TestCase):
    def test_no_level_breaks_the_fitness_rules(self):
        paths = sorted(glob.glob(os.path.join(DATABASE, "LogoList*.json")))
        self.assertTrue(paths)
        for path in paths:
            code = os.path.basename(path)[len("LogoList"):-len(".json")]
            language = CATALOGUE_LANGUAGE.get(code, code.lower())
            blocklist = fitness.Blocklist.for_language(language)
            self.assertTrue(blocklist.words or blocklist.prefixes, f"no blocklist for {language}")
            unfit = fitness.Unfit.for_language(language)
            problems = []
            with open(path, encoding="utf-8") as catalogue:
                levels = json.load(catalogue)["logosarray"]
            for level in levels:
                where = f"{code} level {level['level']}"
                subject = level["subject"]
                reason = fitness.subject_problem(subject) or unfit.subject_reason(subject)
                if reason:
                    problems.append(f"{where}: {reason}: {subject}")
                for text in [level["quote"], subject] + level["words"]:
                    reason = blocklist.reason(text)
                    if reason:
                        problems.append(f"{where}: {reason} in {text!r}")
            with self.subTest(catalogue=code):
                self.assertEqual(problems[:20], [])


if __name__ == "__main__":
    unittest.main()
