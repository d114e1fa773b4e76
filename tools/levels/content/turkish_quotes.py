#!/usr/bin/env python3
"""Our Turkish corpus as TSV: proverbs (one a line, subject "Atasözü") and attributed sayings (TSV)."""
import argparse
import re

import fitness


def turkish_lower(text):
    return text.replace("I", "ı").replace("İ", "i").lower()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--words", action="store_true", help="print every word, lower case, one a line")
    parser.add_argument("--report", help="write what the blocklist dropped here")
    parser.add_argument("proverbs")
    parser.add_argument("sayings")
    args = parser.parse_args()
    rows = []
    for line in open(args.proverbs, encoding="utf-8"):
        line = line.strip()
        if line and not line.startswith("#"):
            rows.append((line, "Atasözü"))
    for line in open(args.sayings, encoding="utf-8"):
        line = line.rstrip("\n")
        if line and not line.startswith("#"):
            quote, subject = line.split("\t")
            rows.append((quote, subject))
    blocklist = fitness.Blocklist.for_language("tr")
    report = open(args.report, "w", encoding="utf-8") if args.report else None
    seen = set()
    for quote, subject in rows:
        if quote in seen:
            continue
        seen.add(quote)
        reason = blocklist.reason(quote) or blocklist.reason(subject)
        if reason:
            if report:
                report.write(f"{reason}\tcorpus\t{quote}\t{subject}\n")
            continue
        if args.words:
            for token in re.findall(r"[^\W\d_]+", quote):
                print(turkish_lower(token))
        else:
            print(f"{quote}\t{subject}")


if __name__ == "__main__":
    main()
