#!/usr/bin/env python3
"""The Hungarian candidate forms, and what Hunspell's analyses keep of them."""
import io
import os
import shutil
import subprocess
import sys
import unittest

import hungarian_forms as hf

HUNSPELL = "/usr/share/hunspell/hu_HU"
HERE = os.path.dirname(os.path.abspath(__file__))


class SpellingRulesTest(unittest.TestCase):
    def test_vowel_harmony(self):
        cases = [("ház", [hf.BACK]), ("kert", [hf.FRONT]), ("tűz", [hf.ROUND]), ("sofőr", [hf.ROUND]),
                 ("papír", [hf.BACK, hf.FRONT]), ("kávé", [hf.BACK, hf.FRONT]),
                 ("ír", [hf.BACK, hf.FRONT]), ("szemét", [hf.FRONT]), ("brr", [])]
        for stem, classes in cases:
            self.assertEqual(hf.harmonies(stem), classes, stem)

    def test_assimilation(self):
        cases = [("ház", "Val", "házzal"), ("kosz", "Val", "kosszal"), ("toll", "Val", "tollal"),
                 ("almá", "Val", "almával"), ("olvas", "Ja", "olvassa"), ("mász", "Ja", "mássza"),
                 ("néz", "Jük", "nézzük"), ("kér", "Ja", "kérja"), ("olvas", "va", "olvasva"),
                 ("ház", "ban", "házban"), ("ír", "", "ír")]
        for stem, ending, form in cases:
            self.assertEqual(hf.attach(stem, ending), [form], (stem, ending))
        # The imperative j after t: lássa, taníts, and the plain j Hunspell may know.
        self.assertEqual(hf.attach("lát", "Ia"), ["lássa", "látsa", "látja"])
        self.assertIn("taníts", hf.attach("tanít", "I"))

    def test_stem_changes(self):
        forms = set()
        hf.noun_forms("kéz", [hf.FRONT], forms)
        hf.noun_forms("bokor", [hf.BACK], forms)
        hf.noun_forms("alma", [hf.BACK], forms)
        hf.noun_forms("ló", [hf.BACK], forms)
        for form in ("kezek", "kézzel", "bokrok", "bokrokban", "almát", "almák", "almámban", "lovak",
                     "lovakat"):
            self.assertIn(form, forms)
        verbs = set()
        hf.verb_forms("olvas", [hf.BACK], verbs)
        hf.verb_forms("eszik", [hf.FRONT], verbs)
        for form in ("olvasta", "olvassa", "olvastam", "olvasnék", "elolvasta", "megolvasni", "eszem"):
            self.assertIn(form, verbs)


class KeepTest(unittest.TestCase):
    def test_keeps_a_word_with_one_analysis_that_is_no_compound(self):
        analyses = """almatok  pa:alma st:alma po:noun ts:NOM pa:tok st:tok po:noun ts:NOM

almátok  st:alma po:noun ts:NOM is:POSS_PL_2 is:NOM
almátok  st:alma po:noun ts:NOM is:POSS_PL_2 is:ACC

kertöt

megírta ip:PREF sp:meg  st:ír po:vrb ts:PRES_INDIC_INDEF_SG_3 is:PAST_INDIC_DEF_SG_3
"""
        out = io.StringIO()
        hf.keep(io.StringIO(analyses), out)
        self.assertEqual(out.getvalue().split(), ["almátok", "megírta"])


@unittest.skipUnless(os.path.exists(HUNSPELL + ".dic") and shutil.which("hunspell"), "needs hunspell-hu")
class PipelineTest(unittest.TestCase):
    """A few real dictionary lines through candidates, Hunspell and keep."""

    def test_real_forms_in_and_junk_out(self):
        stems = {"alma", "ház", "kéz", "bokor", "olvas", "lát", "nagy", "kert", "tűz"}
        with open(HUNSPELL + ".dic", encoding="utf-8") as dic:
            lines = "".join(line for line in dic if line.split("/")[0] in stems and "\t" in line)
        script = os.path.join(HERE, "hungarian_forms.py")
        candidates = subprocess.run([sys.executable, script, "candidates", HUNSPELL + ".aff"], input=lines,
                                    capture_output=True, text=True, check=True).stdout
        analyses = subprocess.run(["hunspell", "-d", HUNSPELL, "-m"], input=candidates, capture_output=True,
                                  text=True, check=True).stdout
        kept = set(subprocess.run([sys.executable, script, "keep"], input=analyses, capture_output=True,
                                  text=True, check=True).stdout.split())
        for form in ("almát", "almával", "almátok", "házakban", "kezek", "kézzel", "bokrok", "olvassa",
                     "olvastam", "lássa", "láttalak", "nagyobb", "legnagyobb", "kertben", "tűzzel"):
            self.assertIn(form, kept)
        for junk in ("almatok", "kertöt", "házöt", "kézek", "bokorok", "olvasja"):
            self.assertNotIn(junk, kept)


if __name__ == "__main__":
    unittest.main()
