#pragma once
// The look-ahead's score of one top-level move, found without building the whole tree: a reply
// whose subtree cannot change the score of the position above it is cut short.
#include "engine/course.h"
#include "engine/course_node.h"
#include "engine/game_board.h"

// The score that CourseNode(&move, &board, depth, &context).Evaluate() gives for the whole
// tree, at every depth and on every board. Each node searched passes the same stop test as a
// node of the tree (PassesStopTest); a stop leaves a partial score, as it does in the tree.
double LookAheadScore(const Course& move, GameBoard& board, int depth, LookAheadContext& context);

// Whether, below a move searched depth levels deep, no reply can score NoEfficiency or less
// when no move is longer than longestMove letters: the tree's scores are then a plain negamax
// of word lengths, which a window search finds exactly.
bool NoReplyCanReachNoEfficiency(int depth, unsigned longestMove);
