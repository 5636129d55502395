#pragma once
// The engine's copy of a board: the letters of the cells inside a ring of border cells.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/course.h"
#include "engine/dictionary.h"
#include "engine/grid.h"

constexpr char BorderCell = '#';
constexpr char EmptyCell = ' ';
constexpr char CandidateCell = '*';

// One cell as the board reads it: its text as Windows-1251 bytes. The window's cells implement
// this; tests hand plain texts.
class BoardCell {
public:
    virtual ~BoardCell() = default;
    virtual std::string CellText() const = 0;
};

class GameBoard {
public:
    // cells: (boardSize + 2)^2 of them, row-major, border ring included; not owned.
    GameBoard(const std::vector<BoardCell*>& cells, int boardSize, Dictionary* dict);

    void Reset();
    void ReadCells();
    void SetExcluded(const std::set<std::string>& words);
    void SetCandidates();
    void ClearCandidates();
    void ApplyCourse(const Course& course);
    // Appends every move of the current position to output.
    void FindMoves(std::vector<Course>* output);
    // Appends the first count moves that FindMoves followed by SortCourses would give: the
    // longest first, equally long ones in the order of the search.
    void FindLongestMoves(std::vector<Course>* output, size_t count);
    // The length of the longest move of the current position, 0 when there is none. The search
    // stops at the first move at least enough letters long and gives its length.
    size_t LongestMoveLength(size_t enough = SIZE_MAX);
    // The grid's code at (row, col); the border ring always reads as BorderCell, whatever the
    // grid holds there, so nothing that steps from cell to cell ever passes it.
    char CellCode(int row, int col) const;
    // Whether a cell next to (row, col) holds a letter.
    bool TouchesLetter(int row, int col) const;

    Grid grid;
    std::vector<Symbol*> excluded;
    std::vector<BoardCell*> cells;
    int boardSize = 0;
    int fullBoardSize = 0;
    Dictionary* dict = nullptr;
};

// A saved board: its excluded words and every grid byte, row by row.
struct GameBoardState {
    void Save(const GameBoard& board);
    void RestoreTo(GameBoard& board) const;

    std::vector<Symbol*> excluded;
    std::vector<char> gridChars;
};
