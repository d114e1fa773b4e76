#!/usr/bin/env python3
"""Candidate affixed forms of the Indonesian Hunspell stems, for `hunspell -G`
to keep the real ones (unmunch on id_ID emits millions of lines of junk: broken
circumfixes such as "kemeng/A1|..." and forms the affix rules never allow).
Each lower-case stem with the common prefixes (the meN-/peN- nasal in every
variant, since Hunspell knows which one a stem takes), the common suffixes and
pronoun and particle endings. Swipeable lengths only.

usage: indonesian_forms.py < id_ID.dic | hunspell -d id_ID -G"""
import sys

# meN- and peN- take mem-, men-, meng-, meny- or me-, and drop a first p, t, k or s.
NASAL = ("m", "n", "ng", "ny", "", "nge")
PREFIXES = ["", "ber", "be", "bel", "di", "ter", "te", "ke", "se", "per", "ku", "kau",
            "memper", "diper", "keber", "keter", "seper"]
SUFFIXES = ["", "kan", "an", "i", "nya", "ku", "mu", "lah", "kah", "annya", "kannya", "inya",
            "anku", "anmu", "kanlah", "ilah", "nyalah", "kanku", "kanmu"]
MAX = 10


def bases(stem):
    yield from (prefix + stem for prefix in PREFIXES)
    for head in ("me", "pe"):
        for nasal in NASAL:
            yield head + nasal + stem
            if stem[0] in "ptks":
                yield head + nasal + stem[1:]


def main():
    seen = set()
    out = sys.stdout
    for line in sys.stdin:
        stem = line.split("/")[0].strip()
        # Hyphenated reduplications cannot be swiped; capitalised entries are names.
        if not stem or not stem.isalpha() or not stem.islower() or len(stem) > MAX:
            continue
        for base in bases(stem):
            for suffix in SUFFIXES:
                form = base + suffix
                if 3 <= len(form) <= MAX and form not in seen:
                    seen.add(form)
                    out.write(form + "\n")


if __name__ == "__main__":
    main()
