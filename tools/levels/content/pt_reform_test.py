#!/usr/bin/env python3
"""The Portuguese respelling against a small stand-in dictionary."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pt_reform  # noqa: E402

# What the current dictionary knows, for these cases.
KNOWN = {"ideia", "frequência", "heroico", "voo", "creem", "feiura", "papéis", "herói", "linguiça", "para",
         "pára", "jiboia"}


def accepts(words):
    return words & KNOWN


class Reform(unittest.TestCase):
    def test_respells_only_words_the_dictionary_rejects(self):
        words = {"idéia", "freqüência", "heróico", "vôo", "crêem", "feiúra", "lingüiça", "jibóia",  # old
                 "papéis", "herói", "pára",  # still current: stay
                 "céu", "zqüé"}  # no rule applies / no respelling known: stay
        self.assertEqual(pt_reform.reform(words, accepts), {
            "idéia": "ideia", "freqüência": "frequência", "heróico": "heroico", "vôo": "voo", "crêem": "creem",
            "feiúra": "feiura", "lingüiça": "linguiça", "jibóia": "jiboia"})

    def test_keeps_the_case_of_the_original(self):
        self.assertEqual([pt_reform.same_case("ideia", old) for old in ("idéia", "Idéia", "IDÉIA")],
                         ["ideia", "Ideia", "IDEIA"])


if __name__ == "__main__":
    unittest.main()
