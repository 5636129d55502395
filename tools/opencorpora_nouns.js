// Tells what OpenCorpora's morphological dictionary knows of words as common nouns. Run by
// build_dictionary.py with the folder of the npm package "az", which holds that dictionary
// compiled for pymorphy2 and the code that reads it:
//
//   node opencorpora_nouns.js <az package folder> < words > nouns
//
// Reads lower-case words, one a line; writes, in the same order, each word it knows as a common
// noun in the nominative, a tab, and what it knows, comma-separated:
//   singular     the word is a noun's dictionary form, in the singular;
//   plural-only  the word is the dictionary form of a plural-only noun;
//   plural       the word is the plural of another noun (its dictionary form is another word).
// Only parses from the dictionary itself count (not predicted from the ending); a dictionary
// form is the word itself with е and ё taken as one letter; names, surnames, patronymics,
// places, organisations, trade marks, abbreviations and initials do not count.
'use strict';

const fs = require('fs');

const PROPER_OR_SHORT = ['Name', 'Surn', 'Patr', 'Geox', 'Orgn', 'Trad', 'Abbr', 'Init'];
// Only the dictionary analyser; no typo or stutter correction. The default replacement lets a
// word spelt with е find its entry spelt with ё.
const DICTIONARY_ONLY = { parsers: ['Dictionary'], typos: 0, stutter: 0 };

function foldYo(word) {
    return word.replace(/ё/g, 'е');
}

function isCommonNominativeNoun(parse) {
    const tag = parse.tag;
    return parse.parser === 'Dictionary' && !parse.typosCnt && !parse.stutterCnt &&
        tag.NOUN && tag.nomn && !PROPER_OR_SHORT.some((grammeme) => tag[grammeme]);
}

// The facts one parse gives, as named above; none for a parse that is no common noun.
function factOf(parse, word) {
    if (!isCommonNominativeNoun(parse)) {
        return null;
    }
    const isDictionaryForm = foldYo(parse.normalize().word) === foldYo(word);
    if (parse.tag.sing) {
        return isDictionaryForm ? 'singular' : null;
    }
    if (!parse.tag.plur) {
        return null;
    }
    if (!isDictionaryForm) {
        return 'plural';
    }
    return parse.tag.Pltm ? 'plural-only' : null;
}

function facts(Morph, word) {
    const found = new Set();
    for (const parse of Morph(word, DICTIONARY_ONLY)) {
        const fact = factOf(parse, word);
        if (fact) {
            found.add(fact);
        }
    }
    return ['singular', 'plural-only', 'plural'].filter((fact) => found.has(fact));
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
            const known = facts(Morph, word);
            if (known.length > 0) {
                lines.push(`${word}\t${known.join(',')}\n`);
            }
        }
        process.stdout.write(lines.join(''));
    });
}

main();
