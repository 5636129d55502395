#pragma once
// The replies of the positions already searched while one top-level move is scored. The
// look-ahead reaches the same position along many lines (two moves on different cells played
// in either order), and what the search finds there depends only on the grid and on which
// words are excluded, not on the order in which they were played.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/course.h"
#include "engine/game_board.h"

class ReplyCache {
public:
    // The first count moves of the length order at the board's position
    // (GameBoard::FindLongestMoves), searched once per position.
    const std::vector<Course>& LongestMoves(GameBoard& board, size_t count);
    void Clear() { replies_.clear(); }

private:
    void MakeKey(const GameBoard& board, size_t count);

    std::unordered_map<std::string, std::vector<Course>> replies_;
    std::string key_;
    std::vector<Symbol*> excluded_;
};
