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
        board->board->SetExcluded(excluded_);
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
            text << ' ' << Cp1251ToUtf8(word);
        text << "\nexcluded:";
        for (const std::string& word : excluded_)
            text << ' ' << Cp1251ToUtf8(word);
        text << "\nboard:\n";
        for (const std::string& row : utf8Rows_)
            text << row << '\n';
        return text.str();
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }

    // A few letters, now and then one whose byte is above 0x7F or a Latin one.
    void PickAlphabet()
    {
        const std::string pool = Cp("АБВГДЕЁЖЗИКЛМНОПРЯ") + "Qz" + Cp("я");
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

    // Words of one to seven letters, with palindromes, one-letter words, prefixes of other
    // words and repeats among them.
    void AddWords()
    {
        const int count = Between(0, 40);
        for (int i = 0; i < count; ++i) {
            const int kind = Between(1, 10);
            std::string word;
            if (kind == 1) {
                word = RandomWord(1);
            } else if (kind == 2) {
                const std::string half = RandomWord(Between(1, 3));
                word = half + std::string(half.rbegin() + (Chance(50) ? 1 : 0), half.rend());
            } else if (kind == 3 && !words_.empty()) {
                const std::string& other = words_[static_cast<size_t>(Between(0, static_cast<int>(words_.size()) - 1))];
                word = other.substr(0, static_cast<size_t>(Between(1, static_cast<int>(other.size()))));
            } else {
                word = RandomWord(Between(1, 7));
            }
            words_.push_back(word);
            if (Chance(15))
                excluded_.insert(word);
        }
        if (Chance(10))
            excluded_.insert(RandomWord(2));   // not necessarily a word of the tree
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
};
