#pragma once
// Generated positions for the tests that hold the engine equal to its plain counterparts.
#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board_fixture.h"

// One generated position: a letter tree, a board, exclusions; everything from one seed.
class GeneratedCase {
public:
    // Boards of 3 to largest cells a side, mostly small.
    explicit GeneratedCase(unsigned seed, int largest = 16) : random_(seed)
    {
        const int size = 3 + Between(0, largest - 3) * Between(0, largest - 3) / std::max(largest - 3, 1);
        PickAlphabet();
        AddWords();
        rows_.assign(static_cast<size_t>(size), std::string(static_cast<size_t>(size), '.'));
        FillBoard(size);
    }

    // Builds the board over dict and sets the exclusions; the ring may then hold anything.
    std::unique_ptr<TestBoard> MakeBoard(Dictionary& dict) const
    {
        for (const std::string& word : words_)
            dict.AddWord(word);
        std::vector<std::string_view> utf8Rows;
        for (const std::string& row : utf8Rows_)
            utf8Rows.push_back(row);
        auto board = std::make_unique<TestBoard>(dict, utf8Rows);
        // A control byte alone is trimmed away as blank; with a byte after it, it is the letter.
        for (int r = 1; r <= static_cast<int>(rows_.size()); ++r) {
            for (int c = 1; c <= static_cast<int>(rows_.size()); ++c) {
                const char code = rows_[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
                if (static_cast<unsigned char>(code) < 0x20)
                    board->Cell(r, c).text = std::string(1, code) + "Z";
            }
        }
        board->Read();
        board->board->SetExcluded(excluded_);
        if (excludeTwice_)
            board->board->SetExcluded(excluded_);   // every excluded node twice in the list
        Grid& grid = board->board->grid;
        for (const auto& [r, c, code] : ringCodes_)
            grid[r][c] = code;
        return board;
    }

    const std::set<std::string>& Excluded() const { return excluded_; }

    std::string Describe() const
    {
        std::ostringstream text;
        text << "words:";
        for (const std::string& word : words_)
            text << " \"" << Printable(word) << '"';
        text << "\nexcluded" << (excludeTwice_ ? " twice:" : ":");
        for (const std::string& word : excluded_)
            text << " \"" << Printable(word) << '"';
        text << "\nboard:\n";
        for (const std::string& row : rows_)
            text << Printable(row) << '\n';
        for (const auto& [r, c, code] : ringCodes_)
            text << "ring (" << r << "," << c << "): " << Printable(std::string(1, code)) << '\n';
        return text.str();
    }

private:
    // Control bytes and the byte without a character as \xNN, the rest as UTF-8.
    static std::string Printable(const std::string& bytes)
    {
        std::string text;
        for (const char byte : bytes) {
            const auto code = static_cast<unsigned char>(byte);
            if (code < 0x20 || code == 0x98) {
                const char* const hex = "0123456789ABCDEF";
                text += std::string("\\x") + hex[code >> 4] + hex[code & 0xF];
            } else {
                text += Cp1251ToUtf8(std::string(1, byte));
            }
        }
        return text;
    }

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }

    // A few letters, now and then one whose byte is above 0x7F or a Latin one; in some cases
    // also bytes that the letter tree takes like any other: control bytes, the byte 0, the cell
    // codes "#", "*" and blank (on the board they are those codes, in a word the added letter
    // may be one of them), bytes on either side of the letter mask's range.
    void PickAlphabet()
    {
        std::string pool = Cp("АБВГДЕЁЖЗИКЛМНОПРЯ") + "Qz" + Cp("я");
        if (Chance(25))
            pool += std::string("\x01\t#* \x7F\x98\xBF\xC0\xFF") + '\0';
        const int count = Between(3, 12);
        std::set<char> letters;
        while (static_cast<int>(letters.size()) < count)
            letters.insert(pool[static_cast<size_t>(Between(0, static_cast<int>(pool.size()) - 1))]);
        alphabet_.assign(letters.begin(), letters.end());
    }

    char Letter() { return alphabet_[static_cast<size_t>(Between(0, static_cast<int>(alphabet_.size()) - 1))]; }

    std::string RandomWord(int length)
    {
        std::string word;
        for (int i = 0; i < length; ++i)
            word += Letter();
        return word;
    }

    const std::string& AnyWord() { return words_[static_cast<size_t>(Between(0, static_cast<int>(words_.size()) - 1))]; }

    // Words of one to seven letters, with palindromes, one-letter words, prefixes and
    // extensions of other words, repeats, the empty word, now and then a word longer than most
    // paths, and the excluded words among them.
    void AddWords()
    {
        const int count = Between(0, 40);
        for (int i = 0; i < count; ++i) {
            const int kind = Between(1, 12);
            std::string word;
            if (kind == 1) {
                word = RandomWord(1);
            } else if (kind == 2) {
                const std::string half = RandomWord(Between(1, 3));
                word = half + std::string(half.rbegin() + (Chance(50) ? 1 : 0), half.rend());
            } else if (kind == 3 && !words_.empty()) {
                const std::string& other = AnyWord();
                word = other.substr(0, static_cast<size_t>(Between(0, static_cast<int>(other.size()))));
            } else if (kind == 4 && !words_.empty()) {
                word = AnyWord() + RandomWord(Between(0, 2));
            } else if (kind == 5 && Chance(30)) {
                word = RandomWord(Between(8, 40));
            } else {
                word = RandomWord(Between(1, 7));
            }
            AddWord(word);
        }
        if (Chance(5))
            AddWord({});
        if (Chance(10))
            excluded_.insert(RandomWord(2));   // not necessarily a word of the tree
    }

    void AddWord(const std::string& word)
    {
        words_.push_back(word);
        if (Chance(15))
            excluded_.insert(word);
    }

    // Words that the board holds: read along a walk from a letter cell over letter cells and at
    // most one empty cell (given a letter), so that long words are found too.
    void AddWordsAlongTheBoard(int size)
    {
        const int count = Chance(50) ? Between(1, 6) : 0;
        for (int i = 0; i < count; ++i) {
            int r = Between(0, size - 1);
            int c = Between(0, size - 1);
            std::set<std::pair<int, int>> visited;
            std::string word;
            bool filledHole = false;
            const int length = Between(2, 12);
            while (static_cast<int>(word.size()) < length && r >= 0 && c >= 0 && r < size && c < size &&
                   visited.insert({r, c}).second) {
                const char code = rows_[static_cast<size_t>(r)][static_cast<size_t>(c)];
                const bool hole = code == '.' || code == '*' || code == ' ';
                if (code == '#' || (hole && filledHole))
                    break;
                filledHole = filledHole || hole;
                word += hole ? Letter() : code;
                const int step = Between(0, 3);
                r += step == 0 ? 1 : step == 1 ? -1 : 0;
                c += step == 2 ? 1 : step == 3 ? -1 : 0;
            }
            if (!word.empty())
                AddWord(Chance(50) ? word : std::string(word.rbegin(), word.rend()));
        }
    }

    void FillBoard(int size)
    {
        const int letterPercent = Between(0, 90);
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c) {
                char& cell = rows_[static_cast<size_t>(r)][static_cast<size_t>(c)];
                if (Chance(letterPercent))
                    cell = Letter();
                else if (Chance(3))
                    cell = '*';
                else if (Chance(3))
                    cell = '#';
            }
        }
        AddWordsAlongTheBoard(size);
        excludeTwice_ = Chance(10);
        for (const std::string& row : rows_)
            utf8Rows_.push_back(Cp1251ToUtf8(row));
        if (Chance(10)) {
            const int full = size + 2;
            for (int i = 0; i < 4; ++i) {
                const int along = Between(0, full - 1);
                const int edge = Chance(50) ? 0 : full - 1;
                const char code = Chance(50) ? '*' : Letter();
                ringCodes_.push_back(Chance(50) ? RingCode{edge, along, code} : RingCode{along, edge, code});
            }
        }
    }

    struct RingCode {
        int row;
        int col;
        char code;
    };

    std::mt19937 random_;
    std::string alphabet_;
    std::vector<std::string> words_;
    std::set<std::string> excluded_;
    std::vector<std::string> rows_;       // Windows-1251; "." empty
    std::vector<std::string> utf8Rows_;
    std::vector<RingCode> ringCodes_;
    bool excludeTwice_ = false;
};
