#pragma once
// The replies of the positions already searched while one top-level move is scored. The
// look-ahead reaches the same position along many lines (two moves on different cells played
// in either order), and what the search finds there depends only on the grid and on which
// words are excluded, not on the order in which they were played.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/course.h"
#include "engine/game_board.h"

class ReplyCache {
public:
    // The first count moves of the length order at the board's position
    // (GameBoard::FindLongestMoves), searched once per position.
    std::vector<Course> LongestMoves(GameBoard& board, size_t count);
    // The length of the longest move at the board's position (GameBoard::LongestMoveLength),
    // searched again only when an earlier search there stopped short of enough letters.
    size_t LongestMoveLength(GameBoard& board, size_t enough);
    void Clear()
    {
        replies_.clear();
        longest_.clear();
    }

private:
    // A position's moves packed into bytes, a fraction of what the moves themselves take
    // (thousands of positions are remembered at depth 5): the number of moves (two bytes), then
    // per move its row, column, letter and path length (two bytes) and the row and column of
    // each path cell.
    using PackedMoves = std::vector<std::uint8_t>;
    // Grid coordinates up to this fit a byte; boards are far smaller.
    static constexpr int MaxPackedGridSize = 256;

    void MakeKey(const GameBoard& board, size_t count);
    void Pack(const std::vector<Course>& moves, PackedMoves& packed);
    static std::vector<Course> Unpack(const PackedMoves& packed);

    // What a search told about the longest move: its exact length, or, when the search stopped
    // at the first move long enough, a length that the longest move reaches at least.
    struct KnownLength {
        size_t length = 0;
        bool exact = false;
    };

    std::unordered_map<std::string, PackedMoves> replies_;
    std::unordered_map<std::string, KnownLength> longest_;
    std::string key_;
    std::vector<Symbol*> excluded_;
    PackedMoves packing_;   // reused while a position's moves are packed
};
