#!/usr/bin/env python3
"""Extracts the shipped word list from Debian's hunspell-ru and mythes-ru.

Writes UTF-8 lines "WORD<TAB>description" to standard output (or --output), one per common
noun, ordered by the words' Windows-1251 bytes. write_dictionary turns that list into the
stored data/dict.txt; tools/rebuild_dictionary.sh runs both.

The words, all written in lower case in ru_RU.dic (capitalised entries are names), at least two
letters long and made only of Russian letters:
- the lemmas whose affix flags mark a noun paradigm, less the two kinds of non-lemma entries
  named below, and less the plural lemmas (in -ы, -и) that OpenCorpora does not give as
  plural-only nouns without a singular of their own, unless dictionary_kept_plurals.txt keeps
  them;
- the entries, with any flags or none, and the forms their suffix rules derive, that
  OpenCorpora's dictionary knows as common nouns in dictionary form: nominative singular, or
  the nominative plural of a plural-only noun (opencorpora_nouns.js decides, from the npm
  package "az"); so come in the indeclinable and irregular nouns among the flagless entries
  (КОФЕ, МАТЬ), the nouns flagged only as E (ЗАРЯ), adjectives that are nouns as well
  (ЖИВОТНОЕ, РАБОЧИЙ) and nouns the dictionary holds only as a form of another word (СТРАЖА,
  ЧАСЫ);
minus the stop list. Upper-cased; ё is kept (as Ё): the hunspell list holds every such noun
with е as well.

The descriptions: "Синонимы: " and the word's first thesaurus synonyms while the line stays
within DESCRIPTION_LIMIT characters; empty when the thesaurus has none.
"""

import argparse
import re
import subprocess
import sys
from pathlib import Path

HUNSPELL_DIC = "/usr/share/hunspell/ru_RU.dic"
HUNSPELL_AFF = "/usr/share/hunspell/ru_RU.aff"
MYTHES_DAT = "/usr/share/mythes/th_ru_RU_v2.dat"
STOP_LIST = Path(__file__).with_name("dictionary_stop_list.txt")
KEPT_PLURALS = Path(__file__).with_name("dictionary_kept_plurals.txt")
NOUN_CLASSIFIER = Path(__file__).with_name("opencorpora_nouns.js")

# Affix flags of ru_RU.aff whose suffix rules decline a noun.
NOUN_FLAGS = frozenset("KJIHFONG")
RUSSIAN_WORD = re.compile("[а-яё]{2,}")
# Every noun lemma of ru_RU.dic that ends so is a plural (ЛИПИДЫ, САНИ).
PLURAL_ENDINGS = ("ы", "и")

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


def read_entries(dic_path):
    """The lower-case Russian entries of the spelling dictionary: word -> its set of flags."""
    entries = {}
    with open(dic_path, encoding="utf-8") as dic:
        next(dic)   # the entry count
        for line in dic:
            word, _, flag_text = line.rstrip("\n").partition("/")
            if RUSSIAN_WORD.fullmatch(word):
                entries.setdefault(word, set()).update(flag_text)
    return entries


def noun_lemmas(entries):
    return {
        word: flags & NOUN_FLAGS
        for word, flags in entries.items()
        if flags & NOUN_FLAGS and not is_declension_variant(word, flags & NOUN_FLAGS)
    }


def read_suffix_rules(aff_path):
    """Flag -> its suffix rules (text to strip, text to add, condition on the word's end)."""
    rules = {}
    with open(aff_path, encoding="utf-8") as aff:
        for line in aff:
            fields = line.split()
            if len(fields) < 5 or fields[0] != "SFX":
                continue
            flag, strip, add, condition = fields[1:5]
            strip, add = ("" if text == "0" else text for text in (strip, add))
            rules.setdefault(flag, []).append((strip, add, re.compile(f"(?:{condition})$")))
    return rules


def inflected_forms(entries, rules):
    """Every form the suffix rules derive from the entries, other than an entry itself."""
    forms = set()
    for word, flags in entries.items():
        for flag in flags:
            for strip, add, condition in rules.get(flag, ()):
                if word.endswith(strip) and condition.search(word):
                    forms.add(word[: len(word) - len(strip)] + add)
    return forms - entries.keys()


def classify_by_opencorpora(words, az_folder):
    """Word -> the set of facts opencorpora_nouns.js gives ("singular", "plural-only",
    "plural") for the words OpenCorpora knows as common nouns in the nominative."""
    result = subprocess.run(
        ["node", str(NOUN_CLASSIFIER), str(az_folder)],
        input="".join(f"{word}\n" for word in sorted(words)),
        stdout=subprocess.PIPE, text=True, encoding="utf-8", check=True,
    )
    return {
        word: frozenset(facts.split(","))
        for word, facts in (line.split("\t") for line in result.stdout.splitlines())
    }


def nouns_in_dictionary_form(kinds):
    return {word for word, facts in kinds.items() if facts & {"singular", "plural-only"}}


def unsupported_plural_headwords(lemmas, kinds, kept):
    """The lemmas in the plural that OpenCorpora does not give as plural-only nouns without a
    singular of their own (ЛИПИДЫ, ГЛАЗИЩИ, and those it does not know), less the kept ones."""
    return {
        word
        for word in lemmas
        if word.endswith(PLURAL_ENDINGS) and kinds.get(word) != {"plural-only"}
    } - kept


def read_word_list(path):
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
    parser.add_argument("--az", required=True, help="folder of the installed npm package az")
    parser.add_argument("--dic", default=HUNSPELL_DIC)
    parser.add_argument("--aff", default=HUNSPELL_AFF)
    parser.add_argument("--thesaurus", default=MYTHES_DAT)
    parser.add_argument("--stop-list", default=STOP_LIST)
    parser.add_argument("--kept-plurals", default=KEPT_PLURALS)
    parser.add_argument("--output", help="the list's path (default: standard output)")
    args = parser.parse_args()

    entries = read_entries(args.dic)
    lemmas = noun_lemmas(entries)
    forms = inflected_forms(entries, read_suffix_rules(args.aff))
    kinds = classify_by_opencorpora(entries.keys() | forms, args.az)
    added = nouns_in_dictionary_form(kinds) - lemmas.keys()
    dropped = unsupported_plural_headwords(lemmas, kinds, read_word_list(args.kept_plurals))
    stop_words = read_word_list(args.stop_list)
    nouns = ((lemmas.keys() - dropped) | added) - stop_words
    thesaurus = read_thesaurus(args.thesaurus)
    words = sorted(nouns, key=lambda noun: noun.upper().encode("cp1251"))
    lines = "".join(f"{word.upper()}\t{describe(word, thesaurus)}\n" for word in words)

    if args.output:
        Path(args.output).write_text(lines, encoding="utf-8")
    else:
        sys.stdout.buffer.write(lines.encode("utf-8"))
    described = sum(1 for line in lines.splitlines() if not line.endswith("\t"))
    print(
        f"{len(words)} words ({len(added - stop_words)} from OpenCorpora), "
        f"{described} with a description",
        file=sys.stderr,
    )


if __name__ == "__main__":
    main()
