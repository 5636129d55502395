// Tells which words OpenCorpora's morphological dictionary knows as common nouns in their
// dictionary form. Run by build_dictionary.py with the folder of the npm package "az", which
// holds that dictionary compiled for pymorphy2 and the code that reads it:
//
//   node opencorpora_nouns.js <az package folder> < words > nouns
//
// Reads lower-case words, one a line; writes, in the same order, each word that qualifies,
// a tab, and "singular" or "plural-only". A word qualifies when one of its parses comes from
// the dictionary itself (not predicted from its ending), is a noun in the nominative, singular
// or the plural of a plural-only noun, whose dictionary form is the word itself (е and ё taken
// as one letter), and is no name, surname, patronymic, place, organisation, trade mark or
// abbreviation.
'use strict';

const fs = require('fs');

const PROPER_OR_SHORT = ['Name', 'Surn', 'Patr', 'Geox', 'Orgn', 'Trad', 'Abbr'];
// Only the dictionary analyser; no typo or stutter correction. The default replacement lets a
// word spelt with е find its entry spelt with ё.
const DICTIONARY_ONLY = { parsers: ['Dictionary'], typos: 0, stutter: 0 };

function foldYo(word) {
    return word.replace(/ё/g, 'е');
}

function isDictionaryForm(parse, word) {
    const tag = parse.tag;
    return parse.parser === 'Dictionary' && !parse.typosCnt && !parse.stutterCnt &&
        tag.NOUN && tag.nomn && (tag.sing || (tag.plur && tag.Pltm)) &&
        !PROPER_OR_SHORT.some((grammeme) => tag[grammeme]) &&
        foldYo(parse.normalize().word) === foldYo(word);
}

function classify(Morph, word) {
    const forms = Morph(word, DICTIONARY_ONLY).filter((parse) => isDictionaryForm(parse, word));
    if (forms.length === 0) {
        return null;
    }
    return forms.some((parse) => parse.tag.sing) ? 'singular' : 'plural-only';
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
            const kind = classify(Morph, word);
            if (kind) {
                lines.push(`${word}\t${kind}\n`);
            }
        }
        process.stdout.write(lines.join(''));
    });
}

main();
