"""What keeps content out of an all-ages game: blocklisted words (by category;
"sensitive" topics stay out of quotes, not out of the dictionaries) and subjects
that are not a person (addresses, newsgroups, web sites, placeholders), plus
each language's list of unfit source files and subjects, with the reason."""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
CATEGORIES = ("sexual", "hateful", "blasphemous", "violent", "vulgar", "drugs", "sensitive")

URL = re.compile(r"https?://|\bwww\.|\.(?:com|org|net|edu|gov|info)\b", re.IGNORECASE)
# "it.hobby.umorismo", "comp.lang.c", "alt.quotations": dotted lower-case names.
NEWSGROUP = re.compile(r"\b[a-z]{2,}\.[a-z0-9]{2,}(?:\.[a-z0-9-]+)*\b")
PLACEHOLDER = re.compile(r"^(?:X+Y*|XY|N\.?\s?N\.?|\?+|-+|\.+|anónim|anonim|autor|author)$", re.IGNORECASE)


def subject_problem(subject):
    """Why a subject cannot be shown as the person behind a quote, or None."""
    if "@" in subject:
        return "subject is an e-mail address"
    if URL.search(subject):
        return "subject is a web address"
    if NEWSGROUP.search(subject):
        return "subject is a newsgroup"
    if PLACEHOLDER.match(subject.strip()) or "XXXX" in subject:
        return "subject is a placeholder"
    return None


def lower(text, language):
    if language in ("tr", "az"):
        text = text.replace("I", "ı").replace("İ", "i")
    return text.lower()


class Blocklist:
    """Lines "category: word word* two_words" (a trailing * matches any ending, an
    underscore joins the words of a phrase); # starts a comment."""

    def __init__(self, path, language=""):
        self.language = language
        self.words, self.prefixes, self.phrases = {}, [], {}
        if path and os.path.exists(path):
            with open(path, encoding="utf-8") as lines:
                lines = lines.read().split("\n")
            for line in lines:
                line = line.split("#")[0].strip()
                if not line:
                    continue
                category, _, words = line.partition(":")
                category = category.strip()
                if category not in CATEGORIES:
                    raise ValueError(f"{path}: unknown category {category!r}")
                for word in lower(words, language).split():
                    if "_" in word:
                        self.phrases[tuple(word.split("_"))] = category
                    elif word.endswith("*"):
                        self.prefixes.append((word[:-1], category))
                    else:
                        self.words[word] = category

    @classmethod
    def for_language(cls, language):
        return cls(os.path.join(HERE, "blocklist", f"{language}.txt"), language)

    def hit(self, text):
        """(category, word) of the first blocklisted word of the text, or None."""
        tokens = re.findall(r"\w+", lower(text, self.language))
        for phrase, category in self.phrases.items():
            for i in range(len(tokens) - len(phrase) + 1):
                if tuple(tokens[i:i + len(phrase)]) == phrase:
                    return category, " ".join(phrase)
        for token in tokens:
            if token in self.words:
                return self.words[token], token
            for prefix, category in self.prefixes:
                if token.startswith(prefix):
                    return category, token
        return None

    def reason(self, text):
        found = self.hit(text)
        return f"blocklist ({found[0]}): {found[1]}" if found else None

    def allows_word(self, word):
        return self.hit(word) is None


class Unfit:
    """A language's unfit sources: TSV lines "file|subject<TAB>name<TAB>reason"."""

    def __init__(self, path):
        self.files, self.subjects = {}, {}
        if path and os.path.exists(path):
            with open(path, encoding="utf-8") as lines:
                lines = lines.read().split("\n")
            for number, line in enumerate(lines, 1):
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                kind, name, reason = line.split("\t")
                if kind not in ("file", "subject"):
                    raise ValueError(f"{path}:{number}: expected file or subject, got {kind!r}")
                (self.files if kind == "file" else self.subjects)[name] = reason

    @classmethod
    def for_language(cls, language):
        return cls(os.path.join(HERE, "unfit", f"{language}.tsv"))

    def file_reason(self, path):
        name = os.path.basename(path)
        for suffix in (".u8", ".fortunes"):
            if name.endswith(suffix):
                name = name[: -len(suffix)]
        return self.files.get(name)

    def subject_reason(self, subject):
        return self.subjects.get(subject)
