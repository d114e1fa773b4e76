#!/usr/bin/env python3
"""Puts Portuguese text on the spelling of the 1990 agreement (in force in
Brazil since 2009): the trema goes (freqüência → frequência), and so do the
acute accent of the open diphthongs éi/ói in paroxytones (idéia → ideia), the
circumflex of êem/ôo (crêem → creem, vôo → voo) and the accent of a tonic i/u
after a diphthong (feiúra → feiura). Which words the rules touch is decided by
the current Hunspell dictionary: a word it already accepts stays (papéis,
herói), a rejected word takes the first respelling it accepts, and any other
word stays as it is.

usage: pt_reform.py --words < list > respelt      (one word a line)
       pt_reform.py --quotes < quotes.tsv > respelt (the quote column only)"""
import re
import subprocess
import sys

DICTIONARY = "/usr/share/hunspell/pt_BR"
RULES = (("ü", "u"), ("éi", "ei"), ("ói", "oi"), ("êe", "ee"), ("ôo", "oo"), ("iú", "iu"))
WORD = re.compile(r"[^\W\d_]+(?:-[^\W\d_]+)*")


def respellings(word):
    """Candidate current spellings of a lower-case word, most likely first: every
    rule applied everywhere, then each rule alone."""
    every = word
    for old, new in RULES:
        every = every.replace(old, new)
    out = [every] if every != word else []
    for old, new in RULES:
        if old in word and word.replace(old, new) not in out:
            out.append(word.replace(old, new))
    return out


def reform(words, accepts):
    """{old: new} for the words (lower case) that the rules respell; `accepts`
    answers which of a list of words the dictionary knows."""
    candidates = {word: respellings(word) for word in words}
    candidates = {word: forms for word, forms in candidates.items() if forms}
    known = accepts(set(candidates) | {form for forms in candidates.values() for form in forms})
    changes = {}
    for word, forms in candidates.items():
        if word in known:
            continue
        current = next((form for form in forms if form in known), None)
        if current:
            changes[word] = current
    return changes


def hunspell_accepts(words):
    listed = "\n".join(sorted(words)) + "\n"
    known = subprocess.run(["hunspell", "-d", DICTIONARY, "-G"], input=listed, capture_output=True, text=True,
                           check=True).stdout
    return set(known.split())


def same_case(new, old):
    if old.isupper() and len(old) > 1:
        return new.upper()
    if old[:1].isupper():
        return new[:1].upper() + new[1:]
    return new


def main():
    mode = sys.argv[1] if len(sys.argv) > 1 else ""
    if mode not in ("--words", "--quotes"):
        sys.exit(__doc__)
    lines = sys.stdin.read().split("\n")
    texts = lines if mode == "--words" else [line.split("\t", 1)[0] for line in lines]
    words = {match.group(0).lower() for text in texts for match in WORD.finditer(text)}
    changes = reform(words, hunspell_accepts)

    def respell(text):
        return WORD.sub(lambda m: same_case(changes[m.group(0).lower()], m.group(0))
                        if m.group(0).lower() in changes else m.group(0), text)

    out = []
    for line in lines:
        if mode == "--words":
            out.append(respell(line))
        else:
            quote, tab, rest = line.partition("\t")
            out.append(respell(quote) + tab + rest)
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main()
