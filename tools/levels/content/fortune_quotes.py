#!/usr/bin/env python3
"""Pulls attributed one-paragraph quotes out of fortune files as TSV (quote, attribution)."""
import argparse
import os
import re
import sys
import unicodedata

import fitness

ATTRIBUTION = re.compile(r"^\s+(?:--|—|―|–)\s*(\S.*)$")
SPEAKER = re.compile(r"^\s*[^\s:]{1,20}(?: [^\s:]{1,20})?:\s")
DIALOGUE_DASH = re.compile(r"^\s*[-—–]\s")
NOT_AN_AUTHOR = {
    "unknown", "anonymous", "anon", "author unknown", "unbekannt", "anonym", "аноним", "неизвестный автор",
    "автор неизвестен", "desconocido", "anónimo", "anonimo", "anonima", "sconosciuto", "anônimo", "desconhecido", "neznámý", "anonymní", "autor desconhecido",
}


def utf16_len(text):
    return len(text.encode("utf-16-le")) // 2


def read_text(path):
    data = open(path, "rb").read()
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("latin-1")


def entries(text):
    block = []
    for line in text.split("\n"):
        if line.strip() == "%":
            yield block
            block = []
        else:
            block.append(line.rstrip())
    yield block


def clean_author(text):
    text = re.split(r"[,(\[{]| in \"| on \"|, in ", text)[0]
    text = re.sub(r"\s+", " ", text).strip().rstrip(".;:")
    return text.strip()


class AccentRepair:
    """ASCII sources write è as e' and perché as perche'; the word list decides."""

    ACCENTS = {"a": "àá", "e": "èé", "i": "ìí", "o": "òó", "u": "ùú"}

    def __init__(self, path):
        self.words = set()
        if path:
            for line in read_text(path).split("\n"):
                self.words.add(line.strip().lower())

    def __call__(self, text):
        if not self.words:
            return text
        return re.sub(r"(\w*)([aeiouAEIOU])'(?=\W|$)", self._word, text)

    def _word(self, match):
        stem, vowel = match.group(1), match.group(2)
        whole = stem + vowel + "'"
        if whole.lower() in self.words:  # a true elision such as po'
            return whole
        if stem == "" and vowel in "eE":
            return "è" if vowel == "e" else "È"
        for accented in self.ACCENTS[vowel.lower()]:
            candidate = stem + (accented if vowel.islower() else accented.upper())
            if candidate.lower() in self.words:
                return candidate
        return whole


class LanguageJudge:
    """Mixed-language sources: a quote stays when most of its words are in the language's lists."""

    def __init__(self, paths, share):
        self.words, self.share = set(), share
        for path in paths or []:
            for line in read_text(path).split("\n"):
                word = line.split("/")[0].strip().lower()
                if word:
                    self.words.add(word)

    def __call__(self, quote):
        if not self.words:
            return True
        tokens = re.findall(r"[^\W\d_]+", quote.lower())
        known = sum(1 for t in tokens if t in self.words)
        return bool(tokens) and known >= self.share * len(tokens)


def quote_of(block, repair):
    while block and not block[-1].strip():
        block.pop()
    while block and not block[0].strip():
        block.pop(0)
    if len(block) < 2:
        return None
    # The attribution may wrap onto indented lines after the dash.
    for start in range(len(block) - 1, 0, -1):
        if ATTRIBUTION.match(block[start]):
            break
    else:
        return None
    author_lines = [ATTRIBUTION.match(block[start]).group(1)] + [l.strip() for l in block[start + 1:]]
    body = block[:start]
    if any(not line.strip() for line in body):
        return None  # more than one paragraph
    if any(SPEAKER.match(l) or DIALOGUE_DASH.match(l) or l.startswith("\t") or l.startswith("    ") for l in body):
        return None
    quote = re.sub(r"\s+", " ", " ".join(l.strip() for l in body)).strip()
    if len(quote) > 2 and quote[0] == '"' and quote[-1] == '"' and quote.count('"') == 2:
        quote = quote[1:-1].strip()
    quote = unicodedata.normalize("NFC", repair(quote))
    author = unicodedata.normalize("NFC", clean_author(repair(" ".join(author_lines))))
    if not (20 <= utf16_len(quote) <= 200) or not author or len(author) > 40:
        return None
    if author.lower() in NOT_AN_AUTHOR or '"' in author or "\t" in quote:
        return None
    if quote.count('"') >= 4 or "http" in quote or "@" in quote or "``" in quote:
        return None
    # A fragment ("...and so on", "but then") is not a quote of its own.
    first_letter = next((c for c in quote if c.isalpha()), "")
    if quote.startswith((".", "…")) or not first_letter or first_letter.islower():
        return None
    return quote, author


class Report:
    """What the fitness rules dropped and why, as TSV: reason, source, quote, attribution."""

    def __init__(self, path):
        self.out = open(path, "w", encoding="utf-8") if path else None

    def __call__(self, reason, source, quote="", author=""):
        if self.out:
            self.out.write(f"{reason}\t{source}\t{quote}\t{author}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--lang", default="", help="apply this language's blocklist and unfit sources")
    parser.add_argument("--report", help="write what the fitness rules dropped here")
    parser.add_argument("--accent-wordlist", help="repair ASCII accents using this word list")
    parser.add_argument("--language-wordlist", action="append", help="keep quotes mostly in these words")
    parser.add_argument("--share", type=float, default=0.75, help="share of words that must be known")
    parser.add_argument("--proverbs", help="our own corpus: one proverb a line, added after the fortunes")
    parser.add_argument("--proverb-subject", default="Provérbio", help="the subject of those proverbs")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    blocklist = fitness.Blocklist.for_language(args.lang)
    unfit = fitness.Unfit.for_language(args.lang)
    report = Report(args.report)
    repair = AccentRepair(args.accent_wordlist)
    judge = LanguageJudge(args.language_wordlist, args.share)
    seen = set()
    out = sys.stdout

    def unfit_reason(quote, author):
        return (unfit.subject_reason(author) or fitness.subject_problem(author) or blocklist.reason(quote)
                or blocklist.reason(author))

    for path in args.files:
        blocks = list(entries(read_text(path)))
        reason = unfit.file_reason(path)
        if reason:
            report(f"unfit file: {reason}", os.path.basename(path), f"{len(blocks)} entries")
            continue
        for block in blocks:
            found = quote_of(block, repair)
            if not found:
                continue
            quote, author = found
            key = re.sub(r"\W+", "", quote.lower())
            if key in seen or not judge(quote):
                continue
            reason = unfit_reason(quote, author)
            if reason:
                report(reason, os.path.basename(path), quote, author)
                continue
            seen.add(key)
            out.write(f"{quote}\t{author}\n")
    if args.proverbs:
        # Written by hand, so no language judge; the same length rule, blocklist and one copy each.
        for line in read_text(args.proverbs).split("\n"):
            quote = unicodedata.normalize("NFC", line.strip())
            if not quote or quote.startswith("#") or not (20 <= utf16_len(quote) <= 200):
                continue
            key = re.sub(r"\W+", "", quote.lower())
            if key in seen:
                continue
            reason = blocklist.reason(quote)
            if reason:
                report(reason, os.path.basename(args.proverbs), quote, args.proverb_subject)
                continue
            seen.add(key)
            out.write(f"{quote}\t{args.proverb_subject}\n")


if __name__ == "__main__":
    main()
