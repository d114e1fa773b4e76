#!/usr/bin/env python3
"""Cleans a word list (one word a line, Hunspell "/flags" allowed) for the bonus
words: drops slurs and vulgar words of the language's blocklist and, with
--english, possessives ("Dallas's", which lose their apostrophe and become
junk such as DALLASS) and names (capitalised entries with no lower-case twin).

usage: clean_wordlist.py LANG [--english] < list > cleaned"""
import re
import sys

import fitness

UNFIT = ("hateful", "vulgar")
# Capitalised words a player would still swipe: days, months, languages and peoples.
KEPT_CAPITALS = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday", "january",
                 "february", "march", "april", "may", "june", "july", "august", "september", "october",
                 "november", "december"}
PEOPLES = ("ish", "ese", "ian", "ean", "ans")


def name_only(word, lower):
    if word == word.lower() or word.lower() in lower:
        return False
    folded = word.lower()
    return folded not in KEPT_CAPITALS and not folded.endswith(PEOPLES)


def main():
    language = sys.argv[1]
    english = "--english" in sys.argv[2:]
    blocklist = fitness.Blocklist.for_language(language)
    exact = {w for w, category in blocklist.words.items() if category in UNFIT}
    prefixes = [p for p, category in blocklist.prefixes if category in UNFIT]
    starts = re.compile("|".join(re.escape(p) for p in prefixes)) if prefixes else None
    lines = sys.stdin.buffer.read().decode("utf-8", "replace").split("\n")
    words = [line.split("/")[0].strip() for line in lines]
    lower = {w for w in words if w and w == w.lower()}
    out = sys.stdout
    for line, word in zip(lines, words):
        if not word:
            continue
        if english and ("'" in word or name_only(word, lower)):
            continue
        folded = fitness.lower(word, language)
        if folded in exact or (starts is not None and starts.match(folded)):
            continue
        out.write(line + "\n")


if __name__ == "__main__":
    main()
