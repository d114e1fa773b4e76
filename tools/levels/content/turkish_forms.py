#!/usr/bin/env python3
"""Candidate inflected forms of the Turkish Hunspell stems, for `hunspell -G`
to keep the real ones (unmunch fails on the Turkish affix rules): each stem
with the common noun and verb endings in every vowel-harmony variant, and a
final p, ç, t, k softened before a vowel (kitap, kitabı). Swipeable lengths only.

usage: turkish_forms.py < tr_TR.dic | hunspell -d tr_TR -G"""
import sys

NOUN = ("ler lar i ı u ü yi yı yu yü e a ye ya de da te ta den dan ten tan in ın un ün nin nın nun nün "
        "le la yle yla im ım um üm m n si sı su sü imiz ımız umuz ümüz iniz ınız unuz ünüz leri ları lere "
        "lara lerde larda lerden lardan lerin ların lerle larla ce ca deki daki ine ına una üne inde ında "
        "unda ünde lerim larım lerimiz larımız").split()
VERB = ("iyor ıyor uyor üyor iyorum ıyorum uyorum üyorum iyorsun ıyorsun uyorsun üyorsun iyoruz ıyoruz "
        "uyoruz üyoruz iyorlar ıyorlar uyorlar üyorlar di dı du dü ti tı tu tü dim dım dum düm tim tım tum "
        "tüm din dın dun dün tin tın tun tün dik dık duk dük tik tık tuk tük diler dılar dular düler tiler "
        "tılar tular tüler miş mış muş müş ecek acak er ar ir ır ur ür mek mak meli malı se sa sin sın sun "
        "sün elim alım me ma mez maz erek arak ince ınca unca ünce").split()
SOFT = {"p": "b", "ç": "c", "t": "d", "k": "ğ"}
VOWELS = set("aeıioöuü")
MAX = 10


def main():
    seen = set()
    out = sys.stdout
    for line in sys.stdin:
        stem = line.split("/")[0].strip()
        if not stem or not stem.isalpha() or stem[0].isupper() or len(stem) > MAX - 1:
            continue
        soft = stem[:-1] + SOFT[stem[-1]] if stem[-1] in SOFT else None
        for ending in NOUN + VERB:
            forms = [stem + ending]
            if soft and ending[0] in VOWELS:
                forms.append(soft + ending)
            for form in forms:
                if len(form) <= MAX and form not in seen:
                    seen.add(form)
                    out.write(form + "\n")


if __name__ == "__main__":
    main()
