#pragma once
// The move search written the plain way: a node set copied for every entered cell, children
// found by a linear scan, the path searched linearly. It is the reference that the engine's
// search must match move for move, in the same order.
#include <vector>

#include "engine/course.h"
#include "engine/game_board.h"

// Appends every move of the board's position to output, as GameBoard::FindMoves does; it
// marks and clears the candidate cells itself and uses nothing of the engine's search.
void OracleFindMoves(GameBoard& board, std::vector<Course>* output);

// The number of letter-tree nodes that the walk puts into node sets: the work of one search.
long long OracleNodeVisits(GameBoard& board);
