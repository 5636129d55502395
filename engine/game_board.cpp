/*
 * Keeps the engine's board as a grid whose outer ring always reads as border and whose inner cells
 * hold letters or blanks. The look-ahead calls Reset, ReadCells and SetExcluded in that order.
 * SetCandidates marks blanks next to letters for the move search and ClearCandidates blanks them
 * again. ApplyCourse plays a move, and GameBoardState saves and restores the grid bytes with the
 * excluded list.
 */
#include "engine/game_board.h"

#include <algorithm>

#include "engine/search_index.h"
#include "platform/text_routines.h"

namespace {

bool IsLetter(char code) { return code != EmptyCell && code != BorderCell && code != CandidateCell; }

bool IsRingCell(int row, int col, int fullBoardSize) {
    return row <= 0 || col <= 0 || row >= fullBoardSize - 1 || col >= fullBoardSize - 1;
}

}  // namespace

GameBoard::GameBoard(const std::vector<BoardCell*>& cells, int boardSize, Dictionary* dict)
    : cells(cells), boardSize(boardSize), fullBoardSize(boardSize + 2) {
    grid = Alloc2D(fullBoardSize, fullBoardSize);
    Reset();
    this->dict = dict;
}

char GameBoard::CellCode(int row, int col) const {
    return IsRingCell(row, col, fullBoardSize) ? BorderCell : grid[row][col];
}

void GameBoard::Reset() {
    for (int r = 0; r < fullBoardSize; ++r) {
        for (int c = 0; c < fullBoardSize; ++c) {
            grid[r][c] = IsRingCell(r, c, fullBoardSize) ? BorderCell : EmptyCell;
        }
    }
    excluded.clear();
}

// The ring is always a border, whatever its controls show: the search then never has to step
// past it, also when a state file edited by hand put a letter there. The ring controls are not
// read at all.
void GameBoard::ReadCells() {
    for (int r = 0; r < fullBoardSize; ++r) {
        for (int c = 0; c < fullBoardSize; ++c) {
            if (IsRingCell(r, c, fullBoardSize)) {
                grid[r][c] = BorderCell;
                continue;
            }
            // The controls are row-major over the full board, ring included, so cell (1,1) of a
            // 3-cell board is control 1 * 5 + 1 = 6.
            const std::string text = cells[static_cast<size_t>(r * fullBoardSize + c)]->CellText();
            // Blank or all-space text gives an empty cell; otherwise the cell takes the first byte
            // of the untrimmed text.
            grid[r][c] = Trim(text).empty() ? EmptyCell : text[0];
        }
    }
}

void GameBoard::SetExcluded(const std::set<std::string>& words) {
    for (const std::string& word : words) {
        // Words the dictionary does not know are skipped. Found ones are appended, so a second
        // call without Reset lists them twice.
        if (Symbol* end = dict->FindWord(word)) {
            excluded.push_back(end);
        }
    }
}

void GameBoard::SetCandidates() {
    for (int r = 1; r <= boardSize; ++r) {
        for (int c = 1; c <= boardSize; ++c) {
            if (grid[r][c] != EmptyCell) {
                continue;
            }
            // Marks go only on blanks, and TouchesLetter does not count a candidate as a letter,
            // so one mark never leads to another.
            if (TouchesLetter(r, c)) {
                grid[r][c] = CandidateCell;
            }
        }
    }
}

bool GameBoard::TouchesLetter(int row, int col) const {
    return IsLetter(CellCode(row + 1, col)) || IsLetter(CellCode(row - 1, col)) || IsLetter(CellCode(row, col + 1)) ||
           IsLetter(CellCode(row, col - 1));
}

void GameBoard::ClearCandidates() {
    for (int r = 1; r <= boardSize; ++r) {
        for (int c = 1; c <= boardSize; ++c) {
            if (grid[r][c] == CandidateCell) {
                grid[r][c] = EmptyCell;
            }
        }
    }
}

// The word is looked up in the search's layout of the tree: the same end node as FindWord.
void GameBoard::ApplyCourse(const Course& course) {
    const SearchIndex& index = dict->Index();
    const SearchIndex::NodeId end = index.FindWord(CourseWord(course, grid));
    // A word missing from the index leaves both the grid and the excluded list unchanged.
    if (end == SearchIndex::None) {
        return;
    }
    excluded.push_back(index.SymbolOf(end));
    grid[course.row][course.col] = course.letter;
}

void GameBoardState::Save(const GameBoard& board) {
    gridChars.clear();
    excluded = board.excluded;
    gridChars = board.grid.bytes();
}

void GameBoardState::RestoreTo(GameBoard& board) const {
    board.excluded = excluded;
    std::vector<char>& bytes = board.grid.bytes();
    // Only as many bytes as both grids hold are copied, so a state saved from a board of another
    // size restores only its leading bytes.
    std::copy_n(gridChars.begin(), std::min(gridChars.size(), bytes.size()), bytes.begin());
}
