#!/usr/bin/env python3
"""Our Turkish corpus as TSV: proverbs (one a line, subject "Atasözü") and attributed sayings (TSV)."""
import re
import sys


def turkish_lower(text):
    return text.replace("I", "ı").replace("İ", "i").lower()


def main():
    args = sys.argv[1:]
    words_only = bool(args) and args[0] == "--words"
    if words_only:
        args = args[1:]
    proverbs, sayings = args
    rows = []
    for line in open(proverbs, encoding="utf-8"):
        line = line.strip()
        if line and not line.startswith("#"):
            rows.append((line, "Atasözü"))
    for line in open(sayings, encoding="utf-8"):
        line = line.rstrip("\n")
        if line and not line.startswith("#"):
            quote, subject = line.split("\t")
            rows.append((quote, subject))
    seen = set()
    for quote, subject in rows:
        if quote in seen:
            continue
        seen.add(quote)
        if words_only:
            for token in re.findall(r"[^\W\d_]+", quote):
                print(turkish_lower(token))
        else:
            print(f"{quote}\t{subject}")


if __name__ == "__main__":
    main()
