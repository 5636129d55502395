#pragma once
// A board over plain cell texts, as the bench programs build it from a board file's rows.
#include <memory>
#include <string>
#include <vector>

#include "engine/game_board.h"

class TextCell : public BoardCell {
public:
    explicit TextCell(std::string text) : text_(std::move(text)) {}
    std::string CellText() const override { return text_; }

private:
    std::string text_;
};

// Cell controls for the board's rows (Windows-1251, N rows of N bytes): "." or a blank is an
// empty cell, any other character the cell's text; the ring holds "#".
inline std::vector<std::unique_ptr<TextCell>> MakeCells(const std::vector<std::string>& rows)
{
    const int full = static_cast<int>(rows.size()) + 2;
    std::vector<std::unique_ptr<TextCell>> cells;
    for (int r = 0; r < full; ++r) {
        for (int c = 0; c < full; ++c) {
            std::string text = "#";
            if (r > 0 && c > 0 && r < full - 1 && c < full - 1) {
                const char byte = rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
                text = (byte == '.' || byte == ' ') ? std::string() : std::string(1, byte);
            }
            cells.push_back(std::make_unique<TextCell>(std::move(text)));
        }
    }
    return cells;
}

inline std::vector<BoardCell*> CellPointers(const std::vector<std::unique_ptr<TextCell>>& cells)
{
    std::vector<BoardCell*> pointers;
    for (const auto& cell : cells)
        pointers.push_back(cell.get());
    return pointers;
}
