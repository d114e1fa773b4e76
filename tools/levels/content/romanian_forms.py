#!/usr/bin/env python3
"""Cleans the unmunch expansion of the Romanian Hunspell dictionary for the
bonus words: cedilla ş ţ become the comma-below ș ț the corpus uses; names
(capitalised entries with no lower-case twin), and the bare stems unmunch
leaves of forms that only exist with a hyphenated clitic ("drobu" of
"drobu-i", "lucrându" of "lucrându-l", "abandonato" of "abandonat-o"), vocatives of that kind and the
doubled prefix ("rerezist") are dropped.

usage: romanian_forms.py DIC < unmunch-output > forms"""
import sys

COMMA_BELOW = str.maketrans("şţŞŢ", "șțȘȚ")


def stems(dic_path):
    with open(dic_path, encoding="utf-8") as dic:
        next(dic)  # the entry count
        return {line.split("/")[0].strip().translate(COMMA_BELOW) for line in dic}


def main():
    dic_stems = stems(sys.argv[1])
    words = []
    for line in sys.stdin.buffer.read().decode("utf-8", "replace").split("\n"):
        word = line.split("/")[0].strip().translate(COMMA_BELOW)
        if word and "-" not in word:
            words.append(word)
    lower = {w for w in words if w == w.lower()}

    def clitic_stem(word):
        if word in dic_stems:
            return False
        if word.endswith("ndu"):
            return word[:-1] in lower
        if word.endswith("u"):
            return word[:-1] in lower and word[:-1] + "ul" in lower
        if word.endswith("o"):  # or a vocative: "fato", "crioscopio", "oficiereo"
            return any(word[:-1] + end in lower for end in ("ă", "e", "a"))
        return False

    kept = set()
    for word in words:
        if word != word.lower():
            if word.lower() not in lower:
                continue  # a name
            word = word.lower()
        if word.startswith("rere") or clitic_stem(word):
            continue
        kept.add(word)
    sys.stdout.write("".join(w + "\n" for w in sorted(kept)))


if __name__ == "__main__":
    main()
