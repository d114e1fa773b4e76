#!/usr/bin/env python3
"""Inflected forms of the Hungarian Hunspell stems (unmunch gives only the
stems: the Hungarian affixes are two-level).

  hungarian_forms.py candidates AFF < hu_HU.dic | hunspell -d hu_HU -m | hungarian_forms.py keep

`candidates` writes each lower-case noun, adjective and verb stem with the
common case endings, plurals, possessives, verb persons, past and
conditional in the vowel-harmony class of the stem (both classes where the
stem is mixed), with the usual stem changes (alma: almát; kéz: kezek;
bokor: bokrok; olvas: olvassa). Most candidates are wrong, so `keep` reads
Hunspell's analyses and keeps only real words. Hunspell also accepts any two
nouns glued together (alma + tok = "almatok"), so a word whose only
analyses are compounds (they name their parts with "pa:") is dropped.
Swipeable lengths only."""
import re
import sys

MAX = 10
BACK, FRONT, ROUND = 0, 1, 2
BACK_VOWELS = set("aáoóuú")
ROUND_VOWELS = set("öőüű")
VOWELS = BACK_VOWELS | ROUND_VOWELS | set("eéií")
LENGTHEN = {"a": "á", "e": "é"}
SHORTEN = {"á": "a", "é": "e", "í": "i", "ó": "o", "ő": "ö", "ú": "u", "ű": "ü"}
PREFIXES = ("meg", "el", "ki", "be", "fel", "le", "át", "rá", "össze", "vissza", "haza", "oda")


def harmonies(stem):
    """The vowel-harmony classes a suffix of the stem may take."""
    vowels = [c for c in stem if c in VOWELS]
    if not vowels:
        return []
    last = vowels[-1]
    if last in BACK_VOWELS:
        return [BACK]
    if last in ROUND_VOWELS:
        return [ROUND]
    # papír: papírok but kávé: kávéban; ír: írtam, híd: hidak but víz: vizek
    if any(v in BACK_VOWELS for v in vowels) or all(v in "iíé" for v in vowels):
        return [BACK, FRONT]
    return [FRONT]


def table(text):
    """"ban|ben ok|ek|ök" -> [(back, front, round), ...]"""
    out = []
    for ending in text.split():
        parts = ending.split("|")
        if len(parts) == 1:
            parts *= 3
        elif len(parts) == 2:
            parts.append(parts[1])
        out.append(tuple("" if p == "0" else p for p in parts))
    return out


# Endings the same after a vowel and a consonant.
CASES = table("ban|ben ba|be ból|ből ra|re ról|ről nál|nél hoz|hez|höz tól|től nak|nek ért ig ként "
              "on|en|ön n")
# Endings that begin with a linking vowel after a consonant.
NOUN = table("k ok|ek|ök ak|ek t ot|et|öt at|et m om|em|öm am|em d od|ed|öd ad|ed a|e ja|je "
             "unk|ünk nk otok|etek|ötök atok|etek tok|tek|tök uk|ük juk|jük i ai|ei jai|jei "
             "aim|eim jaim|jeim im ait|eit jait|jeit it "
             "ján|jén án|én jával|jével ával|ével juknak|jüknek uknak|üknek")
PLURAL_AFTER = table("at|et ban|ben ba|be ból|ből ra|re ról|ről nál|nél hoz|hez tól|től nak|nek "
                     "kal|kel ért on|en|ön")
# After the owner's person: háza-t, apám-nak.
MINE_AFTER = table("at|et ban|ben nak|nek Val|Vel ra|re tól|től")
POSSESSED_AFTER = table("t ban|ben ba|be ból|ből ra|re ról|ről nak|nek Val|Vel hoz|hez|höz tól|től ért")
ADJ = table("bb abb|ebb obb|ebb an|en ul|ül ak|ek abbak|ebbek obbak|ebbek abban|ebben bban|bben")
VERB = table("ok|ek|ök om|em|öm sz asz|esz ol|el|öl unk|ünk tok|tek|tök otok|etek|ötök atok|etek "
             "nak|nek anak|enek od|ed|öd Ja|i Juk|Jük Játok|itek Ják|ik "
             "t tt ott|ett|ött ni ani|eni ó|ő ók|ők ás|és ást|ést ással|éssel va|ve ván|vén "
             "andó|endő hat|het hatok|hetek hatsz|hetsz hatunk|hetünk hatnak|hetnek hatott|hetett "
             "lak|lek I Iak|Iek Iál|Iél Ion|Ien|Iön Iunk|Iünk Iatok|Ietek Ianak|Ienek Ia|Ie Iad|Ied d")
PAST = table("alak|elek am|em ál|él 0 unk|ünk atok|etek ak|ek a|e ák|ék uk|ük ad|ed átok|étek")
CONDITIONAL = table("nék nál|nél na|ne nánk|nénk nátok|nétek nának|nének ná|né")
# The prefixed verbs a player most often meets, in the forms they most often take.
PREFIXED = table("0 t tt ott|ett|ött ta|te tta|tte otta|ette|ötte ni Ja|i tam|tem ttam|ttem "
                 "ottam|ettem tak|tek ttak|ttek ottak|ettek")
# Forms that follow no rule above.
IRREGULAR = """vagyok vagy van vagyunk vagytok vannak voltam voltál volt voltunk voltatok voltak
lenni lennék lenne lennénk lennének leszek lesz leszünk lesznek lettem lett lettünk lettek legyen
megyek mész megy megyünk mentek mennek mentem ment mentünk mentetek menni menne menj menjen menjünk
jövök jössz jön jövünk jöttök jönnek jöttem jött jöttünk jöttek jönni jönne gyere gyertek jöjjön
eszem eszel eszik eszünk esztek esznek ettem evett ettünk ettek enni enne egyél egyen együnk
iszom iszol iszik iszunk isztok isznak ittam ivott ittunk ittak inni inna igyál igyon igyunk
teszek teszel tesz teszünk tesztek tesznek tettem tett tettünk tettek tenni tenne tegyél tegyen tedd
veszek veszel vesz veszünk vesztek vesznek vettem vett vettünk vettek venni venne vegyél vegyen vedd
viszek viszel visz viszünk visztek visznek vittem vitt vittünk vittek vinni vinne vigyél vigyen vidd
hiszek hiszel hisz hiszünk hisztek hisznek hittem hitt hittünk hittek hinni hinne higgy higgyen
alszom alszol alszik alszunk alusztok alszanak aludtam aludt aludtunk aludtak aludni aludna
fekszem fekszel fekszik feküdtem feküdt feküdtek feküdni feküdne
nő nőtt nőttem nőni nőne lő lőtt lőni sző szőtt fő főtt főni
jobb jobbak jobban legjobb legjobban több többen legtöbb legtöbben""".split()


def lengthened(stem):
    return stem[:-1] + LENGTHEN[stem[-1]] if stem[-1] in LENGTHEN else stem


def alternates(stem):
    """Other shapes the stem takes before a vowel: kéz-ek, bokr-ok, lov-ak."""
    out = []
    if len(stem) >= 3 and stem[-1] not in VOWELS and stem[-2] in SHORTEN:
        out.append(stem[:-2] + SHORTEN[stem[-2]] + stem[-1])
    if len(stem) >= 4 and stem[-1] not in VOWELS and stem[-2] in "oeö" and stem[-3] not in VOWELS:
        out.append(stem[:-2] + stem[-1])
    if stem[-1] in "óőű":
        out.append(stem[:-1] + {"ó": "ov", "ő": "öv", "ű": "üv"}[stem[-1]])
        if stem[-1] == "ó":
            out.append(stem[:-1] + "av")
    return out


def doubled(stem):
    """The stem with its last consonant doubled: ház-z, kosz-sz, toll."""
    if stem[-2:] in ("sz", "zs", "cs", "gy", "ly", "ny", "ty"):
        return stem[:-2] + stem[-2] + stem[-2:]
    return stem if stem[-1] == stem[-2] else stem + stem[-1]


def attach(stem, ending):
    """The stem and an ending, joined. A leading V is the v that a consonant
    takes over (házzal), J the j that a sibilant takes over (olvassa), I the
    j of the imperative, which a t may also take over (lássa, taníts)."""
    if not ending:
        return [stem]
    head, rest = ending[0], ending[1:]
    vowel_final = stem[-1] in VOWELS or len(stem) < 2
    if head == "V":
        return [stem + "v" + rest] if vowel_final else [doubled(stem) + rest]
    if head in "JI":
        if vowel_final:
            return [stem + "j" + rest]
        if stem[-1] in "sz":
            return [doubled(stem) + rest]
        if head == "I" and stem[-1] == "t":
            return [stem[:-1] + "ss" + rest, stem + "s" + rest, stem + "j" + rest]
        return [stem + "j" + rest]
    return [stem + ending]


def emit(out, stem, endings, classes):
    for h in classes:
        for ending in endings:
            out.update(attach(stem, ending[h]))


def noun_forms(stem, classes, out):
    oblique = lengthened(stem)
    emit(out, oblique, CASES, classes)
    emit(out, oblique, table("Val|Vel"), classes)
    for base in [oblique] + alternates(stem):
        emit(out, base, NOUN, classes)
    plurals = set()
    emit(plurals, oblique, table("k ok|ek|ök ak|ek"), classes)
    for base in alternates(stem):
        emit(plurals, base, table("ok|ek|ök ak|ek"), classes)
    possessed = set()
    emit(possessed, oblique, table("a|e ja|je"), classes)
    for base in alternates(stem):
        emit(possessed, base, table("a|e"), classes)
    for plural in plurals:
        emit(out, plural, PLURAL_AFTER, classes)
    for owned in possessed:
        emit(out, lengthened(owned), POSSESSED_AFTER, classes)
    mine = set()
    emit(mine, oblique, table("m d unk|ünk nk"), classes)
    for base in [oblique] + alternates(stem):
        emit(mine, base, table("om|em|öm am|em od|ed|öd ad|ed unk|ünk"), classes)
    for owned in mine:
        emit(out, owned, MINE_AFTER, classes)


def adjective_forms(stem, classes, out):
    noun_forms(stem, classes, out)
    comparatives = set()
    for base in [lengthened(stem)] + alternates(stem):
        emit(out, base, ADJ, classes)
        emit(comparatives, base, table("bb abb|ebb obb|ebb"), classes)
    for comparative in comparatives:
        out.add("leg" + comparative)


def verb_forms(stem, classes, out):
    root = stem[:-2] if stem.endswith("ik") and len(stem) > 3 else stem
    forms = set()
    emit(forms, root, VERB, classes)
    pasts = set()
    emit(pasts, root, table("t tt ott|ett|ött"), classes)
    for past in pasts:
        emit(forms, past, PAST, classes)
    for link in ("", "a|e"):
        base = set()
        emit(base, root, table(link) if link else [("", "", "")], classes)
        for b in base:
            emit(forms, b, CONDITIONAL, classes)
    out |= forms
    if not any(stem.startswith(p) for p in PREFIXES):
        prefixed = set()
        emit(prefixed, root, PREFIXED, classes)
        if stem != root:
            prefixed.add(stem)
        for prefix in PREFIXES:
            for form in prefixed:
                out.add(prefix + form)


def parse_morphology(aff_path):
    """The AM aliases of the .aff file, 1-based, as in the .dic file."""
    aliases = []
    with open(aff_path, encoding="utf-8", errors="replace") as aff:
        for line in aff:
            if line.startswith("AM "):
                aliases.append(line[3:].strip())
    return aliases[1:]  # the first AM line holds the count


def candidates(aff_path, dic, out):
    morphology = parse_morphology(aff_path)
    word = re.compile(r"^[a-záéíóöőúüű]+$")
    for line in dic:
        fields = line.rstrip("\n").split("\t")
        if len(fields) < 2 or not fields[1].isdigit():
            continue
        stem = fields[0].split("/")[0]
        if not word.match(stem) or len(stem) > MAX:
            continue
        index = int(fields[1]) - 1
        kind = morphology[index] if 0 <= index < len(morphology) else ""
        classes = harmonies(stem)
        if not classes:
            continue
        forms = {stem}
        if "po:vrb" in kind:
            verb_forms(stem, classes, forms)
        elif "po:adj" in kind:
            adjective_forms(stem, classes, forms)
        elif "po:noun " in kind + " ":
            noun_forms(stem, classes, forms)
        for form in sorted(forms):
            if 3 <= len(form) <= MAX:
                out.write(form + "\n")
    for form in IRREGULAR:
        out.write(form + "\n")


def keep(analyses, out):
    """Reads `hunspell -m` output: a word is kept when one of its analyses
    is not a compound of two dictionary words."""
    kept = set()
    for line in analyses:
        parts = line.split(None, 1)
        if len(parts) == 2 and "st:" in parts[1] and "pa:" not in parts[1]:
            kept.add(parts[0])
    for form in sorted(kept):
        out.write(form + "\n")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "candidates":
        candidates(sys.argv[2], sys.stdin, sys.stdout)
    elif len(sys.argv) == 2 and sys.argv[1] == "keep":
        keep(sys.stdin, sys.stdout)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
