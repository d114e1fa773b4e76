#!/usr/bin/env python3
"""Candidate inflected forms of the Croatian Hunspell stems, for `hunspell -G`
to keep the real ones. unmunch cannot read hr_HR: its flags are long flags
behind AF aliases, so it emits the bare stems only. This applies the
dictionary's own prefix and suffix rules to each stem instead (no affix of
hr_HR carries further flags). Lower-case stems only (capitalised ones are
names), swipeable lengths only.

usage: croatian_forms.py hr_HR.aff < hr_HR.dic | hunspell -d hr_HR -G"""
import re
import sys

MIN, MAX = 3, 10


def read_aff(path):
    aliases, rules = {}, {}  # rules: flag -> (kind, cross, [(strip, add, regex)])
    with open(path, encoding="utf-8") as aff:
        for line in aff:
            field = line.split("#")[0].split()
            if not field:
                continue
            if field[0] == "AF" and len(field) == 2 and not field[1].isdigit():  # not the count
                aliases[str(len(aliases) + 1)] = field[1]
            elif field[0] in ("SFX", "PFX") and len(field) == 4 and field[2] in "YN":
                rules[field[1]] = (field[0], field[2] == "Y", [])
            elif field[0] in ("SFX", "PFX") and len(field) >= 5:
                strip = "" if field[2] == "0" else field[2]
                add = "" if field[3] == "0" else field[3]
                cond = field[4]
                pattern = (cond + "$") if field[0] == "SFX" else ("^" + cond)
                rules[field[1]][2].append((strip, add, re.compile(pattern)))
    return aliases, rules


def apply(kind, entries, word):
    for strip, add, cond in entries:
        if not cond.search(word):
            continue
        if kind == "SFX":
            if strip and not word.endswith(strip):
                continue
            yield word[: len(word) - len(strip)] + add
        else:
            if strip and not word.startswith(strip):
                continue
            yield add + word[len(strip):]


def forms(stem, flags, rules):
    out = {stem}
    sfx = [rules[f] for f in flags if f in rules and rules[f][0] == "SFX"]
    pfx = [rules[f] for f in flags if f in rules and rules[f][0] == "PFX"]
    suffixed = []
    for _, cross, entries in sfx:
        for form in apply("SFX", entries, stem):
            out.add(form)
            if cross:
                suffixed.append(form)
    for _, cross, entries in pfx:
        out.update(apply("PFX", entries, stem))
        if cross:
            for form in suffixed:
                out.update(apply("PFX", entries, form))
    return out


def main():
    aliases, rules = read_aff(sys.argv[1])
    seen = set()
    first = True
    for line in sys.stdin:
        if first:  # the word count
            first = False
            continue
        stem, _, flag = line.strip().partition("/")
        if not stem or not stem.isalpha() or not stem.islower():
            continue
        code = aliases.get(flag, flag)
        flags = [code[i:i + 2] for i in range(0, len(code), 2)]
        for form in forms(stem, flags, rules):
            if MIN <= len(form) <= MAX and form not in seen:
                seen.add(form)
                sys.stdout.write(form + "\n")


if __name__ == "__main__":
    main()
