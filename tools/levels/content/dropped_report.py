#!/usr/bin/env python3
"""Prints, for an editor, what the fitness rules kept out of one language's levels and why."""
import collections
import os
import sys


def main():
    language, path = sys.argv[1], sys.argv[2]
    print(f"== {language}: dropped by the fitness rules")
    if not os.path.exists(path):
        print("  (no report: build this language first)")
        return
    with open(path, encoding="utf-8") as lines:
        # A package may ship a file twice (two folders): report it once.
        rows = list(dict.fromkeys(tuple(line.split("\t")) for line in lines.read().split("\n") if line.strip()))
    by_reason = collections.Counter(row[0].split(":")[0] for row in rows if not row[0].startswith("unfit file"))
    for row in rows:
        if row[0].startswith("unfit file"):
            print(f"  file {row[1]} ({row[2]}): {row[0][len('unfit file: '):]}")
    for reason, count in sorted(by_reason.items()):
        print(f"  {count} quotes: {reason}")
    for row in rows:
        if not row[0].startswith("unfit file"):
            reason, source, quote, author = row
            print(f"    [{reason}] {source}: {quote} -- {author}")


if __name__ == "__main__":
    main()
