// Tells what OpenCorpora's morphological dictionary knows of words as common nouns. Run by
// build_dictionary.py with the folder of the npm package "az", which holds that dictionary
// compiled for pymorphy2 and the code that reads it:
//
//   node opencorpora_nouns.js <az package folder> < words > nouns
//
// Reads lower-case words, one a line; writes, in the same order, each word its dictionary knows
// in any reading, a tab, what it knows of it among the facts below (comma-separated; none for
// a word it knows only otherwise), a tab, the singulars named below, comma-separated, a tab,
// and the masculines named below, comma-separated:
//   singular     the word is a noun's dictionary form, in the singular;
//   plural-only  the word is the dictionary form of a plural-only noun;
//   plural       the word is the plural of another noun (its dictionary form is another word);
//                the singulars are those dictionary forms that are common nouns in the
//                nominative singular (ЛИПИДЫ: липид; ЗАПЧАСТИ: запчасть);
//   adjective    the word is an adjective (not a participle) in the nominative; the masculines
//                are the masculine nominative singulars of the word's adjectives and participles
//                in the nominative (суженая: суженый; умершая: умерший);
//   substantive  the word is the masculine nominative singular of an adjective or a participle
//                that OpenCorpora marks as one that may stand as a noun (the grammeme Subx:
//                больной, служащий, соло);
//   conjunction  the word is a conjunction or a particle;
//   preposition  the word is a preposition;
//   infinitive   the word is a verb's infinitive;
//   accusative   the word is a common noun in the accusative.
// Only parses from the dictionary itself count (not predicted from the ending); a dictionary
// form is the word itself with е and ё taken as one letter; names, surnames, patronymics,
// places, organisations, trade marks, abbreviations and initials do not count.
'use strict';

const fs = require('fs');

const PROPER_OR_SHORT = ['Name', 'Surn', 'Patr', 'Geox', 'Orgn', 'Trad', 'Abbr', 'Init'];
const FACTS = [
    'singular', 'plural-only', 'plural', 'adjective', 'substantive', 'conjunction', 'preposition', 'infinitive',
    'accusative',
];
// Only the dictionary analyser; no typo or stutter correction. The default replacement lets a
// word spelt with е find its entry spelt with ё.
const DICTIONARY_ONLY = { parsers: ['Dictionary'], typos: 0, stutter: 0 };

function foldYo(word) {
    return word.replace(/ё/g, 'е');
}

function isFromDictionary(parse) {
    return parse.parser === 'Dictionary' && !parse.typosCnt && !parse.stutterCnt;
}

function isCommonNoun(tag) {
    return tag.NOUN && !PROPER_OR_SHORT.some((grammeme) => tag[grammeme]);
}

function isCommonNominativeNoun(parse) {
    return isFromDictionary(parse) && isCommonNoun(parse.tag) && parse.tag.nomn;
}

// The dictionary form of a plural parse when that is a common noun in the nominative singular.
function singularOf(parse) {
    const lemma = parse.normalize();
    return lemma && isCommonNoun(lemma.tag) && lemma.tag.sing && lemma.tag.nomn ? lemma.word : null;
}

// The masculine nominative singular of an adjective's or a participle's form: a participle's
// own form where it is one (its dictionary form is the verb's infinitive).
function masculineOf(parse) {
    if (parse.tag.masc && parse.tag.sing) {
        return parse.word;
    }
    const masculine = parse.tag.ADJF && parse.inflect(['masc', 'sing', 'nomn']);
    return masculine ? masculine.word : null;
}

// The facts one parse of the dictionary gives, as named above, with the singular of a plural or
// the masculine of an adjective's or a participle's form; none for a parse of another kind.
function factsOf(parse, word) {
    if (isFromDictionary(parse) && (parse.tag.ADJF || parse.tag.PRTF) && parse.tag.nomn) {
        const masculine = masculineOf(parse);
        const facts = [{ fact: parse.tag.ADJF ? 'adjective' : null, masculine }];
        const isSubstantive = parse.tag.Subx && masculine && foldYo(masculine) === foldYo(word);
        return isSubstantive ? facts.concat({ fact: 'substantive' }) : facts;
    }
    if (isFromDictionary(parse) && (parse.tag.CONJ || parse.tag.PRCL)) {
        return [{ fact: 'conjunction' }];
    }
    if (isFromDictionary(parse) && parse.tag.PREP) {
        return [{ fact: 'preposition' }];
    }
    if (isFromDictionary(parse) && parse.tag.INFN) {
        return [{ fact: 'infinitive' }];
    }
    if (isFromDictionary(parse) && isCommonNoun(parse.tag) && parse.tag.accs) {
        return [{ fact: 'accusative' }];
    }
    if (!isCommonNominativeNoun(parse)) {
        return [];
    }
    const isDictionaryForm = foldYo(parse.normalize().word) === foldYo(word);
    if (parse.tag.sing) {
        return isDictionaryForm ? [{ fact: 'singular' }] : [];
    }
    if (!parse.tag.plur) {
        return [];
    }
    if (!isDictionaryForm) {
        return [{ fact: 'plural', singular: singularOf(parse) }];
    }
    return parse.tag.Pltm ? [{ fact: 'plural-only' }] : [];
}

function describeWord(Morph, word) {
    const found = new Set();
    const singulars = new Set();
    const masculines = new Set();
    const parses = Morph(word, DICTIONARY_ONLY).filter(isFromDictionary);
    for (const parse of parses) {
        for (const known of factsOf(parse, word)) {
            if (known.fact) {
                found.add(known.fact);
            }
            if (known.singular) {
                singulars.add(known.singular);
            }
            if (known.masculine) {
                masculines.add(known.masculine);
            }
        }
    }
    const facts = FACTS.filter((fact) => found.has(fact));
    const list = (words) => [...words].sort().join(',');
    return parses.length === 0 ? null : `${word}\t${facts.join(',')}\t${list(singulars)}\t${list(masculines)}\n`;
}

function main() {
    const [azFolder] = process.argv.slice(2);
    if (!azFolder) {
        process.stderr.write('usage: node opencorpora_nouns.js <az package folder> < words\n');
        process.exit(2);
    }
    const Az = require(fs.realpathSync(azFolder));
    const words = fs.readFileSync(0, 'utf8').split('\n').filter((word) => word !== '');
    Az.Morph.init(azFolder + '/dicts', (error, Morph) => {
        if (error) {
            process.stderr.write(`cannot load the dictionaries of ${azFolder}: ${error}\n`);
            process.exit(1);
        }
        const lines = [];
        for (const word of words) {
            const line = describeWord(Morph, word);
            if (line) {
                lines.push(line);
            }
        }
        process.stdout.write(lines.join(''));
    });
}

main();
