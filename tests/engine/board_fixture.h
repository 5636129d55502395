#pragma once
// Small builders for engine tests: a dictionary from a word list and a board from row strings.
// Texts are written in UTF-8 here and handed to the engine in Windows-1251.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/course.h"
#include "engine/dictionary.h"
#include "engine/game_board.h"
#include "platform/cp1251.h"

inline std::string Cp(std::string_view utf8) { return Utf8ToCp1251(utf8); }

inline void AddWords(Dictionary& dict, std::initializer_list<std::string_view> utf8Words) {
    for (std::string_view word : utf8Words) {
        dict.AddWord(Cp(word));
    }
}

// A node's children in the tree's order, as a vector to index.
inline std::vector<Symbol*> ChildrenOf(const Symbol& node) { return {node.children.begin(), node.children.end()}; }

// A cell control that only holds a text.
class TextCell : public BoardCell {
public:
    explicit TextCell(std::string text = {}) : text(std::move(text)) {}
    std::string CellText() const override { return text; }
    std::string text;
};

// A board whose cells are texts. Rows are given top to bottom, one character per inner cell
// (a blank or "." is an empty cell); the ring controls hold "#". After construction the board
// has been reset and read.
class TestBoard {
public:
    TestBoard(Dictionary& dict, std::vector<std::string_view> utf8Rows)
        : size_(static_cast<int>(utf8Rows.size())), full_(size_ + 2) {
        for (int r = 0; r < full_; ++r) {
            for (int c = 0; c < full_; ++c) {
                const bool ring = r == 0 || c == 0 || r == full_ - 1 || c == full_ - 1;
                storage_.push_back(std::make_unique<TextCell>(ring ? "#" : ""));
            }
        }
        for (int r = 1; r <= size_; ++r) {
            const std::string row = Cp(utf8Rows[static_cast<size_t>(r - 1)]);
            for (int c = 1; c <= size_ && c <= static_cast<int>(row.size()); ++c) {
                const char byte = row[static_cast<size_t>(c - 1)];
                Cell(r, c).text = (byte == ' ' || byte == '.') ? std::string() : std::string(1, byte);
            }
        }
        std::vector<BoardCell*> cells;
        for (auto& cell : storage_) {
            cells.push_back(cell.get());
        }
        board = std::make_unique<GameBoard>(cells, size_, &dict);
        Read();
    }

    // The control of grid cell (row, col), ring included.
    TextCell& Cell(int row, int col) { return *storage_[static_cast<size_t>(row * full_ + col)]; }

    void Read() {
        board->Reset();
        board->ReadCells();
    }

    std::vector<Course> FindMoves() {
        std::vector<Course> moves;
        board->FindMoves(&moves);
        return moves;
    }

    std::unique_ptr<GameBoard> board;

private:
    int size_;
    int full_;
    std::vector<std::unique_ptr<TextCell>> storage_;
};

// A move as readable UTF-8 text: "word letter(row,col) (r,c)(r,c)...".
inline std::string MoveText(const Course& move, const Grid& grid) {
    // Appended piece by piece: GCC 12 warns (-Wrestrict) about some chains of + in release builds.
    std::string text = Cp1251ToUtf8(CourseWord(move, grid));
    text += ' ';
    text += Cp1251ToUtf8(std::string(1, move.letter));
    const auto appendCell = [&text](int row, int col) {
        text += '(';
        text += std::to_string(row);
        text += ',';
        text += std::to_string(col);
        text += ')';
    };
    appendCell(move.row, move.col);
    text += ' ';
    for (const auto& [r, c] : move.path) {
        appendCell(r, c);
    }
    return text;
}

inline std::vector<std::string> MoveTexts(const std::vector<Course>& moves, const Grid& grid) {
    std::vector<std::string> texts;
    for (const Course& move : moves) {
        texts.push_back(MoveText(move, grid));
    }
    return texts;
}
