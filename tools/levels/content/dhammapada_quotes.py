#!/usr/bin/env python3
"""The verses of a Dhammapada translation (display-dhammapada), one a line:
paragraphs that end in their verse number, translator's notes in
square brackets left out, ,,quotes'' written „as Polish prints them”.

usage: dhammapada_quotes.py TRANSLATION"""
import re
import sys
import unicodedata

VERSE = re.compile(r"^(.*\S)\s+(\d+)$", re.S)


def main():
    path = sys.argv[1]
    with open(path, encoding="utf-8") as text:
        paragraphs = re.split(r"\n\s*\n", text.read())
    started = False
    for paragraph in paragraphs:
        flat = re.sub(r"\s+", " ", paragraph).strip()
        # The verses start with the first chapter ("1. Pary"); before it, the front matter.
        started = started or re.match(r"^1\. \w", flat) is not None
        if not started:
            continue
        verse = VERSE.match(flat)
        if not verse:
            continue
        body = re.sub(r"\s*\[[^\]]*\]", "", verse.group(1)).strip()
        body = body.replace(",,", "„").replace("''", "”")
        first_letter = next((c for c in body if c.isalpha()), "")
        if "[" in body or "]" in body or not first_letter.isupper():
            continue
        print(unicodedata.normalize("NFC", body))


if __name__ == "__main__":
    main()
