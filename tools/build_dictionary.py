#!/usr/bin/env python3
"""Extracts the shipped word list from Debian's hunspell-ru and mythes-ru.

Writes UTF-8 lines "WORD<TAB>description" to standard output (or --output), one per common
noun, ordered by the words' Windows-1251 bytes. write_dictionary turns that list into the
stored data/dict.txt; tools/rebuild_dictionary.sh runs both.

The words: the lemmas of ru_RU.dic whose affix flags mark a noun paradigm, written in lower
case (capitalised lemmas are names), at least two letters long and made only of Russian
letters; minus the stop list and the two kinds of non-lemma entries named below. Upper-cased;
ё is kept (as Ё): the hunspell list holds every such noun with е as well.

The descriptions: "Синонимы: " and the word's first thesaurus synonyms while the line stays
within DESCRIPTION_LIMIT characters; empty when the thesaurus has none.
"""

import argparse
import re
import sys
from pathlib import Path

HUNSPELL_DIC = "/usr/share/hunspell/ru_RU.dic"
MYTHES_DAT = "/usr/share/mythes/th_ru_RU_v2.dat"
STOP_LIST = Path(__file__).with_name("dictionary_stop_list.txt")

# Affix flags of ru_RU.aff whose suffix rules decline a noun.
NOUN_FLAGS = frozenset("KJIHFONG")
RUSSIAN_WORD = re.compile("[а-яё]{2,}")

DESCRIPTION_PREFIX = "Синонимы: "
DESCRIPTION_LIMIT = 120
# Thesaurus senses whose terms count as synonyms, in the order they are taken.
SYNONYM_LABELS = ("(синоним)", "(сходный термин)")


def is_declension_variant(word, flags):
    """Entries that hold an inflected form, flagged only to derive a variant of it.

    H on a word in -й adds only the instrumental "-ею" to an instrumental "-ей"/"-ой"
    (чьей, замшей); O on a word in -ий declines a possessive adjective (волчий, третий).
    """
    return (word.endswith("й") and flags <= {"H"}) or (word.endswith("ий") and flags <= {"O"})


def read_nouns(dic_path, stop_words):
    nouns = set()
    with open(dic_path, encoding="utf-8") as dic:
        next(dic)   # the entry count
        for line in dic:
            word, _, flag_text = line.rstrip("\n").partition("/")
            flags = set(flag_text) & NOUN_FLAGS
            if not flags or not RUSSIAN_WORD.fullmatch(word):
                continue
            if is_declension_variant(word, flags) or word in stop_words:
                continue
            nouns.add(word)
    return nouns


def read_stop_list(path):
    with open(path, encoding="utf-8") as lines:
        entries = (line.split("#", 1)[0].strip() for line in lines)
        return {entry for entry in entries if entry}


def read_thesaurus(dat_path):
    """Word -> its synonyms in thesaurus order; the first entry of a repeated word wins."""
    synonyms = {}
    with open(dat_path, encoding="utf-8-sig") as dat:
        next(dat)   # the encoding line
        for header in dat:
            header = header.rstrip("\n")
            if not header:
                continue
            word, _, count = header.rpartition("|")
            senses = [next(dat).rstrip("\n").split("|") for _ in range(int(count))]
            if word in synonyms:
                continue
            synonyms[word] = [
                term.strip()
                for label in SYNONYM_LABELS
                for sense in senses
                if sense[0] == label
                for term in sense[1:]
            ]
    return synonyms


def encodable(text):
    try:
        text.encode("cp1251")
    except UnicodeEncodeError:
        return False
    return True


def describe(word, thesaurus):
    terms = thesaurus.get(word)
    if terms is None:
        terms = thesaurus.get(word.replace("ё", "е"), [])
    chosen = []
    seen = {word.casefold()}
    for term in terms:
        key = term.casefold()
        if not term or key in seen or not encodable(term):
            continue
        if len(DESCRIPTION_PREFIX + ", ".join(chosen + [term])) > DESCRIPTION_LIMIT:
            break
        seen.add(key)
        chosen.append(term)
    return DESCRIPTION_PREFIX + ", ".join(chosen) if chosen else ""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dic", default=HUNSPELL_DIC)
    parser.add_argument("--thesaurus", default=MYTHES_DAT)
    parser.add_argument("--stop-list", default=STOP_LIST)
    parser.add_argument("--output", help="the list's path (default: standard output)")
    args = parser.parse_args()

    nouns = read_nouns(args.dic, read_stop_list(args.stop_list))
    thesaurus = read_thesaurus(args.thesaurus)
    words = sorted(nouns, key=lambda noun: noun.upper().encode("cp1251"))
    lines = "".join(f"{word.upper()}\t{describe(word, thesaurus)}\n" for word in words)

    if args.output:
        Path(args.output).write_text(lines, encoding="utf-8")
    else:
        sys.stdout.buffer.write(lines.encode("utf-8"))
    described = sum(1 for line in lines.splitlines() if not line.endswith("\t"))
    print(f"{len(words)} words, {described} with a description", file=sys.stderr)


if __name__ == "__main__":
    main()
