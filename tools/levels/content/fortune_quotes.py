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
    with open(path, "rb") as source:
        data = source.read()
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

    # Elisions the word list lacks; every other final vowel plus apostrophe is an accent.
    ELISIONS = {"po'", "mo'", "di'", "da'", "fa'", "sta'", "va'", "to'", "be'", "de'", "pie'"}

    def __call__(self, text):
        if not self.words:
            return text
        # With an opening single quote about, a closing one is not an accent.
        self._quoting = re.search(r"(?:^|\s)'\w", text) is not None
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
        if whole.lower() in self.ELISIONS or self._quoting:
            return whole
        # Italian writes a final à, ì, ò, ù grave; a final e is é after "ch"
        # (perché, poiché), in né and sé and in the compounds of tre, else è.
        lower = vowel.lower()
        if lower == "e":
            acute = stem.lower().endswith(("ch", "tr")) or stem.lower() in ("n", "s")
            accented = "é" if acute else "è"
        else:
            accented = {"a": "à", "i": "ì", "o": "ò", "u": "ù"}[lower]
        return stem + (accented if vowel.islower() else accented.upper())


def strip_acute(word):
    return word.translate(str.maketrans("áéíóú", "aeiou"))


class AccentRestore:
    """Sources without accents ("tambien", "despues"): a word the lists lack whose
    one accented form they know takes that form."""

    def __init__(self, paths):
        self.words, self.accented = set(), {}
        for path in paths or []:
            for line in read_text(path).split("\n"):
                word = line.split("/")[0].strip().lower()
                if word:
                    self.words.add(word)
        for word in self.words:
            bare = strip_acute(word)
            if bare != word:
                self.accented.setdefault(bare, set()).add(word)

    def __call__(self, text):
        if not self.words:
            return text
        return re.sub(r"[^\W\d_]+", self._word, text)

    def _word(self, match):
        word = match.group(0)
        lower = word.lower()
        if lower in self.words or strip_acute(lower) != lower:
            return word
        forms = self.accented.get(lower, set())
        if len(forms) != 1:
            return word
        (form,) = forms
        if word.isupper() and len(word) > 1:
            return form.upper()
        return form[0].upper() + form[1:] if word[0].isupper() else form


def read_fixes(name, language):
    """{as found: corrected} of one language from a content TSV (language, found, corrected)."""
    fixes = {}
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), name), encoding="utf-8") as lines:
        for line in lines.read().split("\n"):
            if line and not line.startswith("#"):
                lang, wrong, right = line.split("\t")
                if lang == language:
                    fixes[wrong] = right
    return fixes


class Names:
    """Misspelled attributions and their usual spelling (names.tsv)."""

    def __init__(self, language):
        self.fixes = read_fixes("names.tsv", language)

    def __call__(self, author):
        return self.fixes.get(author, author)


class Spelling:
    """Typing slips and broken line joins in the quotes (spelling.tsv), whole
    words only; a quote with a word nobody can mend (corrected side empty) is
    left out. A space the source put before a full stop or comma goes too."""

    def __init__(self, language, fixes=None):
        self.fixes = read_fixes("spelling.tsv", language) if fixes is None else fixes
        self.pattern = re.compile("|".join(rf"(?<!\w){re.escape(w)}(?!\w)" for w in self.fixes)) if self.fixes else None

    def __call__(self, quote):
        """The mended quote, or None when it cannot be mended."""
        quote = re.sub(r"(\w) ([.,])(?=\s|$)", r"\1\2", quote)
        if not self.pattern:
            return quote
        unmendable = False

        def mend(match):
            nonlocal unmendable
            right = self.fixes[match.group(0)]
            unmendable = unmendable or not right
            return right

        quote = self.pattern.sub(mend, quote)
        return None if unmendable else quote


class NearDuplicates:
    """A quote that shares nearly all its words with an earlier one is the same
    quote told again (a word changed, a line reworded)."""

    def __init__(self, share=0.8):
        self.share, self.kept, self.by_word = share, [], {}

    @staticmethod
    def _words(quote):
        return {w for w in re.findall(r"[^\W\d_]+", quote.lower()) if len(w) > 2}

    def earlier(self, quote):
        words = self._words(quote)
        if len(words) < 4:
            return None
        # A near copy shares most words, so one of the three rarest at least.
        rarest = sorted(words, key=lambda w: (len(self.by_word.get(w, ())), w))[:3]
        for index in sorted({i for word in rarest for i in self.by_word.get(word, ())}):
            other_quote, other = self.kept[index]
            if len(words & other) >= self.share * max(len(words), len(other)):
                return other_quote
        return None

    def add(self, quote):
        words = self._words(quote)
        self.kept.append((quote, words))
        for word in words:
            self.by_word.setdefault(word, []).append(len(self.kept) - 1)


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


MIN_PROVERB = 12  # UTF-16 units: "Qui vivra verra."

TEX_DOUBLE = re.compile(r"``(.*?)''")
TEX_SINGLE = re.compile(r"`((?:[^`']|'\w)*)'(?!\w)")


def tex_quotes(text):
    """The fortune files' typewriter quotes (``so'' and `so') as typeset ones;
    an apostrophe inside a word does not close them."""
    return TEX_SINGLE.sub(r"‘\1’", TEX_DOUBLE.sub(r"“\1”", text))


def quote_of(block, repair, file_author=None):
    while block and not block[-1].strip():
        block.pop()
    while block and not block[0].strip():
        block.pop(0)
    if not block or (len(block) < 2 and not file_author):
        return None
    # The attribution may wrap onto indented lines after the dash.
    for start in range(len(block) - 1, 0, -1):
        if ATTRIBUTION.match(block[start]):
            author_lines = [ATTRIBUTION.match(block[start]).group(1)] + [l.strip() for l in block[start + 1:]]
            break
    else:
        if not file_author:
            return None
        # A file of one author's sayings, none of them signed.
        start, author_lines = len(block), [file_author]
    body = block[:start]
    if any(not line.strip() for line in body):
        return None  # more than one paragraph
    if any(SPEAKER.match(l) or DIALOGUE_DASH.match(l) or l.startswith("\t") or l.startswith("    ") for l in body):
        return None
    quote = re.sub(r"\s+", " ", " ".join(l.strip() for l in body)).strip()
    if len(quote) > 2 and quote[0] == '"' and quote[-1] == '"' and quote.count('"') == 2:
        quote = quote[1:-1].strip()
    if "``" in quote:
        return None  # a quote in a quote, mostly dialogue
    quote = unicodedata.normalize("NFC", repair(tex_quotes(quote)))
    author = unicodedata.normalize("NFC", clean_author(repair(tex_quotes(" ".join(author_lines)))))
    if not (20 <= utf16_len(quote) <= 200) or not author or len(author) > 40:
        return None
    if author.lower() in NOT_AN_AUTHOR or '"' in author or "\t" in quote:
        return None
    if quote.count('"') >= 4 or "http" in quote or "@" in quote:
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
    parser.add_argument("--restore-accents", action="store_true",
                        help="give words the accent the language's word lists know them by")
    parser.add_argument("--share", type=float, default=0.75, help="share of words that must be known")
    parser.add_argument("--proverbs", action="append", default=[], metavar="FILE=SUBJECT",
                        help="our own corpus: one proverb a line, added after the fortunes under SUBJECT")
    parser.add_argument("--file-author", action="append", default=[], metavar="FILE=AUTHOR",
                        help="the author of the unsigned entries of a file (by its name)")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    blocklist = fitness.Blocklist.for_language(args.lang)
    unfit = fitness.Unfit.for_language(args.lang)
    report = Report(args.report)
    repair = AccentRepair(args.accent_wordlist)
    judge = LanguageJudge(args.language_wordlist, args.share)
    restore = AccentRestore(args.language_wordlist if args.restore_accents else None)
    names = Names(args.lang)
    spelling = Spelling(args.lang)
    near = NearDuplicates()
    seen = set()
    out = sys.stdout

    def unfit_reason(quote, author):
        return (unfit.subject_reason(author) or fitness.subject_problem(author) or blocklist.reason(quote)
                or blocklist.reason(author))

    file_authors = dict(pair.split("=", 1) for pair in args.file_author)
    for path in args.files:
        blocks = list(entries(read_text(path)))
        file_author = file_authors.get(os.path.basename(path).removesuffix(".u8"))
        reason = unfit.file_reason(path)
        if reason:
            report(f"unfit file: {reason}", os.path.basename(path), f"{len(blocks)} entries")
            continue
        for block in blocks:
            found = quote_of(block, repair, file_author)
            if not found:
                continue
            quote, author = found
            mended = spelling(quote)
            if mended is None:
                report("a word nobody can mend (spelling.tsv)", os.path.basename(path), quote, author)
                continue
            quote, author = restore(mended), names(author)
            key = re.sub(r"\W+", "", quote.lower())
            if key in seen or not judge(quote):
                continue
            reason = unfit_reason(quote, author)
            if not reason and near.earlier(quote):
                reason = f"near-duplicate of: {near.earlier(quote)}"
            if reason:
                report(reason, os.path.basename(path), quote, author)
                continue
            seen.add(key)
            near.add(quote)
            out.write(f"{quote}\t{author}\n")
    for pair in args.proverbs:
        # Written by hand, so no language judge; the blocklist and one copy each. A proverb of three
        # short words is a whole saying, where a fortune that short is a fragment.
        path, subject = pair.split("=", 1)
        for line in read_text(path).split("\n"):
            quote = unicodedata.normalize("NFC", line.strip())
            if not quote or quote.startswith("#") or not (MIN_PROVERB <= utf16_len(quote) <= 200):
                continue
            key = re.sub(r"\W+", "", quote.lower())
            if key in seen:
                continue
            reason = blocklist.reason(quote)
            if not reason and near.earlier(quote):
                reason = f"near-duplicate of: {near.earlier(quote)}"
            if reason:
                report(reason, os.path.basename(path), quote, subject)
                continue
            seen.add(key)
            near.add(quote)
            out.write(f"{quote}\t{subject}\n")


if __name__ == "__main__":
    main()
