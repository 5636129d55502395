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
- the adjectives and participles, entries or forms, that OpenCorpora marks as standing for a
  noun (the grammeme Subx), in the masculine nominative singular (БОЛЬНОЙ, СЛУЖАЩИЙ, СОЛО):
  the stop list takes out those that name nothing on their own (КОТОРЫЙ, БРУТТО, ЧУЖОЙ);
- the singulars that OpenCorpora gives as the dictionary forms of the plural lemmas, dropped or
  kept (ЗАПЧАСТИ: запчасть; ДОСПЕХИ: доспех), when they are common nouns in the nominative
  singular;
- the words of dictionary_additions.txt, common nouns that neither source holds;
minus the stop list. Upper-cased; ё is kept (as Ё): the hunspell list holds every such noun
with е as well, and so do the singulars and the additions.

The descriptions: "Синонимы: " and the word's first thesaurus synonyms that are nouns (a noun in
dictionary form, or a phrase headed by one), while the line stays within DESCRIPTION_LIMIT
characters; empty when the thesaurus has none. Both spellings of a noun with ё get the same, the
entry spelt with ё and then the one spelt with е, unless the spelling with е is another noun
(dictionary_yo_homographs.txt: НЁБО is not described as НЕБО). Senses that belong to another
word are skipped (dictionary_foreign_senses.txt: "прием" opens with the synonyms of ЕДИНИЦА).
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
ADDITIONS = Path(__file__).with_name("dictionary_additions.txt")
YO_HOMOGRAPHS = Path(__file__).with_name("dictionary_yo_homographs.txt")
FOREIGN_SENSES = Path(__file__).with_name("dictionary_foreign_senses.txt")
NOUN_CLASSIFIER = Path(__file__).with_name("opencorpora_nouns.js")

# Affix flags of ru_RU.aff whose suffix rules decline a noun.
NOUN_FLAGS = frozenset("KJIHFONG")
RUSSIAN_WORD = re.compile("[а-яё]{2,}")
# Every noun lemma of ru_RU.dic that ends so is a plural (ЛИПИДЫ, САНИ).
PLURAL_ENDINGS = ("ы", "и")

DESCRIPTION_PREFIX = "Синонимы: "
DESCRIPTION_LIMIT = 120
# A thesaurus entry where fewer than one synonym in this many is a noun describes another word.
FEWEST_NOUNS_ONE_IN = 10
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


class OpenCorpora:
    """What opencorpora_nouns.js tells of words: for each word OpenCorpora's dictionary knows, its
    facts ("singular", "plural-only", "plural", "adjective", "substantive", "conjunction",
    "preposition", "infinitive", "accusative"; perhaps none), for a plural the singulars that are
    its dictionary forms, and for an adjective's or a participle's form its masculines."""

    NOUN_FACTS = frozenset({"singular", "plural-only", "plural"})

    def __init__(self, words, az_folder):
        result = subprocess.run(
            ["node", str(NOUN_CLASSIFIER), str(az_folder)],
            input="".join(f"{word}\n" for word in sorted(words)),
            stdout=subprocess.PIPE, text=True, encoding="utf-8", check=True,
        )
        self.facts = {}
        self.singulars = {}
        self.masculines = {}
        for line in result.stdout.splitlines():
            word, facts, singulars, masculines = line.split("\t")
            self.facts[word] = frozenset(filter(None, facts.split(",")))
            self.singulars[word] = frozenset(filter(None, singulars.split(",")))
            self.masculines[word] = frozenset(filter(None, masculines.split(",")))

    def noun_facts(self, word):
        return self.facts.get(word, frozenset()) & self.NOUN_FACTS

    def is_noun_in_dictionary_form(self, word):
        return bool(self.noun_facts(word) & {"singular", "plural-only"})

    def is_adjective(self, word):
        return "adjective" in self.facts.get(word, ())

    def is_conjunction(self, word):
        return "conjunction" in self.facts.get(word, ())

    def is_preposition(self, word):
        return "preposition" in self.facts.get(word, ())

    def is_infinitive(self, word):
        return "infinitive" in self.facts.get(word, ())

    def is_accusative(self, word):
        return "accusative" in self.facts.get(word, ())

    def knows(self, word):
        return word in self.facts

    def nouns_in_dictionary_form(self, words):
        return {word for word in words if self.is_noun_in_dictionary_form(word)}

    def adjective_masculines(self, word):
        """The masculine nominative singulars of the word as the nominative of an adjective or a
        participle (суженая: суженый; умершая: умерший)."""
        return self.masculines.get(word, frozenset())

    def substantives(self, words):
        """The words that are the masculine nominative singular of an adjective or a participle
        that may stand as a noun (БОЛЬНОЙ, СЛУЖАЩИЙ, СОЛО): the candidates the stop list reads."""
        return {word for word in words if "substantive" in self.facts.get(word, ())}

    def singulars_of(self, plurals):
        """The singulars OpenCorpora gives as the dictionary forms of these plurals, each with
        its spelling in е as well when it has ё (the list holds every noun both ways)."""
        found = {singular for plural in plurals for singular in self.singulars.get(plural, ())}
        return found | {fold_yo(singular) for singular in found}


def fold_yo(word):
    return word.replace("ё", "е")


def plural_headwords(lemmas):
    """The lemmas in the plural: every noun lemma of ru_RU.dic in -ы, -и is one."""
    return {word for word in lemmas if word.endswith(PLURAL_ENDINGS)}


def unsupported_plural_headwords(lemmas, opencorpora, kept):
    """The lemmas in the plural that OpenCorpora does not give as plural-only nouns without a
    singular of their own (ЛИПИДЫ, ГЛАЗИЩИ, and those it does not know), less the kept ones."""
    return {
        word
        for word in plural_headwords(lemmas)
        if opencorpora.noun_facts(word) != {"plural-only"}
    } - kept


def read_word_list(path):
    with open(path, encoding="utf-8") as lines:
        entries = (line.split("#", 1)[0].strip() for line in lines)
        return {entry for entry in entries if entry}


def read_foreign_senses(path):
    """The senses that belong to another word, as (the entry's word, the sense's first term)."""
    return {tuple(part.strip() for part in line.split(":", 1)) for line in read_word_list(path)}


def read_thesaurus(dat_path, foreign_senses=frozenset()):
    """Word -> its synonyms in thesaurus order, less its senses that belong to another word
    (foreign_senses); the first entry of a repeated word wins."""
    synonyms = {}
    skipped = set()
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
            own = [sense for sense in senses if (word, sense[1].strip()) not in foreign_senses]
            skipped.update((word, sense[1].strip()) for sense in senses if sense not in own)
            synonyms[word] = [
                term.strip()
                for label in SYNONYM_LABELS
                for sense in own
                if sense[0] == label
                for term in sense[1:]
            ]
    if skipped != set(foreign_senses):
        raise ValueError(f"no such thesaurus senses: {sorted(set(foreign_senses) - skipped)}")
    return synonyms


def thesaurus_terms(nouns, thesaurus, homographs):
    """Noun -> the thesaurus terms that describe it. A noun with ё and its twin spelt with е take
    the same: the terms of the entry spelt with ё, then those of the entry spelt with е (РЕБЁНОК:
    "дитя, детище, чадо…", then "крошка, малютка, младенец…"). Where the spelling with е is
    another noun (homographs: НЁБО, НЕБО), each spelling keeps its own entry."""
    terms = {noun: thesaurus.get(noun, []) for noun in nouns}
    for noun in sorted(nouns):
        twin = fold_yo(noun)
        if noun != twin and noun not in homographs:
            terms[noun] = terms[twin] = thesaurus.get(noun, []) + thesaurus.get(twin, [])
    return terms


# A usage note after a synonym: "прожект (ирон.)", "знать (сущ.)".
USAGE_NOTE = re.compile(r"\s*\([^)]*\)")


def synonym_words(term):
    return USAGE_NOTE.sub("", term).lower().split()


# Endings that only nouns have: abstract nouns (сквозистость, незрячесть), verbal nouns
# (вспушивание) and nouns of persons (однокашница).
NOUN_ENDINGS = ("ость", "есть", "ние", "тие", "ница")


class SynonymReader:
    """Tells which thesaurus synonyms read as nouns. A word is a noun when OpenCorpora gives it as
    a common noun in the nominative, singular or plural (торги, локоны), when it is a word of the
    list itself (БЫЛОЕ, КОСОЙ, which OpenCorpora files as adjectives), when it is the nominative of
    an adjective whose masculine is a word of the list that ru_RU.dic does not decline as a noun
    (суженая, новенькая, умершая; not простая, as ПРОСТОЙ is a noun of its own), or when it has
    an ending only nouns have and OpenCorpora does not know it as another word (сквозистость,
    незрячесть, однокашница; not the verb учесть)."""

    def __init__(self, opencorpora, nouns, noun_lemmas):
        self.opencorpora = opencorpora
        self.nouns = nouns
        self.adjectival_nouns = nouns - noun_lemmas

    def is_noun(self, word):
        return (word in self.nouns or bool(self.opencorpora.noun_facts(word))
                or bool(self.opencorpora.adjective_masculines(word) & self.adjectival_nouns)
                or (word.endswith(NOUN_ENDINGS) and not self.opencorpora.knows(word)))

    def is_adjective(self, term):
        """A one-word synonym that is an adjective in the nominative, whatever else it is."""
        words = synonym_words(term)
        return len(words) == 1 and self.opencorpora.is_adjective(words[0])

    def is_verb_phrase(self, words):
        """An infinitive with its object: "хабары хватить", not "мастер говорить"."""
        return self.opencorpora.is_accusative(words[0]) and any(
            self.opencorpora.is_infinitive(word) and not self.is_noun(word) for word in words[1:])

    def names_a_noun(self, term):
        """A noun, a phrase headed by one: one that starts with it ("камень преткновения"; not
        "спасибо что", nor a verb phrase) or one after adjectives ("злой умысел"). A phrase that
        opens with a preposition is none ("под лад", although ПОД is a noun as well)."""
        words = synonym_words(term)
        if not words or (len(words) > 1 and self.opencorpora.is_preposition(words[0])):
            return False
        if self.is_noun(words[0]):
            return not (self.is_verb_phrase(words)
                        or any(self.opencorpora.is_conjunction(word) for word in words[1:]))
        *modifiers, head = words
        return (bool(modifiers) and self.is_noun(head)
                and all(self.opencorpora.is_adjective(word) for word in modifiers))


def encodable(text):
    try:
        text.encode("cp1251")
    except UnicodeEncodeError:
        return False
    return True


def describes_an_adjective(terms, nouns, synonyms):
    """An entry whose nouns are all adjectives as well and fewer than half its synonyms describes
    the adjective (ЗНАКОМЫЙ: "известный, ведомый, …, гласный, популярный")."""
    return 2 * len(nouns) < len(terms) and all(synonyms.is_adjective(noun) for noun in nouns)


def names_back(word, noun, thesaurus):
    """Whether the noun synonym's own thesaurus entry names the word (ПАЦИЕНТ: больной; БОЛЬНОЙ:
    пациент): then the two are nouns of one sense, whatever else the word's entry holds."""
    return fold_yo(word) in {fold_yo(term).casefold() for term in thesaurus.get(noun.casefold(), ())}


def describe(word, terms, synonyms, thesaurus):
    """The noun synonyms among the word's thesaurus terms, so that no description reads as that
    of a verb or an adjective spelt like the word; empty without any, and empty where fewer than
    one synonym in FEWEST_NOUNS_ONE_IN is a noun or the entry describes an adjective: that entry
    is another word's (ЧУЖБИНА: "чужой, чуждый, …, иностранец"), unless a noun synonym's own
    entry names the word back (ПАЦИЕНТ, whose entry is the adjective БОЛЬНОЙ's, lists the noun
    БОЛЬНОЙ, whose entry lists "пациент")."""
    terms = [term for term in terms if term]
    nouns = [term for term in terms if synonyms.names_a_noun(term)]
    describes_another_word = (len(nouns) * FEWEST_NOUNS_ONE_IN < len(terms)
                              or describes_an_adjective(terms, nouns, synonyms))
    if describes_another_word and not any(names_back(word, noun, thesaurus) for noun in nouns):
        return ""
    chosen = []
    seen = {fold_yo(word).casefold()}
    for term in nouns:
        key = fold_yo(term).casefold()
        if key in seen or not encodable(term):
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
    parser.add_argument("--additions", default=ADDITIONS)
    parser.add_argument("--yo-homographs", default=YO_HOMOGRAPHS)
    parser.add_argument("--foreign-senses", default=FOREIGN_SENSES)
    parser.add_argument("--output", help="the list's path (default: standard output)")
    args = parser.parse_args()

    entries = read_entries(args.dic)
    lemmas = noun_lemmas(entries)
    forms = inflected_forms(entries, read_suffix_rules(args.aff))
    thesaurus = read_thesaurus(args.thesaurus, read_foreign_senses(args.foreign_senses))
    synonym_text = {word for terms in thesaurus.values() for term in terms for word in synonym_words(term)}
    opencorpora = OpenCorpora(entries.keys() | forms | synonym_text, args.az)
    added = opencorpora.nouns_in_dictionary_form(entries.keys() | forms) - lemmas.keys()
    substantives = opencorpora.substantives(entries.keys() | forms) - lemmas.keys() - added
    kept = read_word_list(args.kept_plurals)
    dropped = unsupported_plural_headwords(lemmas, opencorpora, kept)
    singulars = opencorpora.singulars_of(dropped | (kept & lemmas.keys()))
    stop_words = read_word_list(args.stop_list)
    additions = read_word_list(args.additions)
    nouns = ((lemmas.keys() - dropped) | added | substantives | singulars | additions) - stop_words
    words = sorted(nouns, key=lambda noun: noun.upper().encode("cp1251"))
    synonyms = SynonymReader(opencorpora, nouns, lemmas.keys())
    terms = thesaurus_terms(nouns, thesaurus, read_word_list(args.yo_homographs))
    lines = "".join(f"{word.upper()}\t{describe(word, terms[word], synonyms, thesaurus)}\n" for word in words)

    if args.output:
        Path(args.output).write_text(lines, encoding="utf-8")
    else:
        sys.stdout.buffer.write(lines.encode("utf-8"))
    described = sum(1 for line in lines.splitlines() if not line.endswith("\t"))
    earlier = lemmas.keys() | stop_words
    print(
        f"{len(words)} words ({len(added - earlier)} from OpenCorpora, "
        f"{len(substantives - earlier)} adjectives and participles standing for nouns, "
        f"{len(singulars - earlier - added - substantives)} singulars of plural headwords, "
        f"{len(additions - earlier - added - substantives - singulars)} from the additions), "
        f"{described} with a description",
        file=sys.stderr,
    )


if __name__ == "__main__":
    main()
