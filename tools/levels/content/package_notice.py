#!/usr/bin/env python3
"""Prints the part of a Debian copyright file that covers some files: its header
and the paragraphs whose Files: field names one of the given folders, plus the
stand-alone licence paragraphs those use. One package (libreoffice-dictionaries)
ships the copyright of every Hunspell dictionary in one file. A licence named
with --not-taken is an alternative of a dual licence that we do not take: the
notice still names it, but its text is left out.

usage: package_notice.py [--not-taken LICENCE] COPYRIGHT FOLDER..."""
import re
import sys


def main():
    args = sys.argv[1:]
    not_taken = set()
    while args and args[0] == "--not-taken":
        not_taken.add(args[1])
        args = args[2:]
    path, folders = args[0], args[1:]
    with open(path, encoding="utf-8") as text:
        paragraphs = re.split(r"\n\s*\n", text.read().strip("\n"))
    header, rest = paragraphs[0], paragraphs[1:]
    chosen, licences = [header], set()
    for paragraph in rest:
        files = re.match(r"Files:\s*(.*)", paragraph)
        if files and any(f"dictionaries/{folder}/" in files.group(1) for folder in folders):
            chosen.append(paragraph)
            named = re.search(r"^License:\s*(.+)$", paragraph, re.M)
            if named:
                licences.update(re.split(r"\s+or\s+|\s+and\s+", named.group(1).strip()))
    for paragraph in rest:
        own = re.match(r"License:\s*(\S+)\s*$", paragraph.split("\n")[0])
        if own and own.group(1) in licences - not_taken and "\n" in paragraph:
            chosen.append(paragraph)
    print("\n\n".join(chosen))


if __name__ == "__main__":
    main()
