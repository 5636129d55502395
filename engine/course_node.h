#pragma once
// One position of the look-ahead tree: the position reached by playing one move, and the
// replies followed from it, each a node of its own.
#include <string>
#include <vector>

#include "engine/course.h"
#include "engine/game_board.h"
#include "engine/reply_cache.h"

class EfficiencyHost;

// What every node of one top-level move's tree shares: the window (its queue pump and running
// flag), the number of nodes constructed since that top-level move began, and the replies of
// the positions searched so far.
struct LookAheadContext {
    EfficiencyHost* host = nullptr;
    int NodeCounter = 0;
    ReplyCache replies;
};

class CourseNode {
public:
    // Plays move on board and, while depth is not 0, builds the replies with depth - 1. On
    // return the board holds the line last played below this node. When the stop test fails
    // the node stays empty (no move, no word, no replies).
    CourseNode(const Course* move, GameBoard* board, int depth, LookAheadContext* context);
    // The same, for a reply that nobody needs afterwards: its path is taken over, not copied.
    CourseNode(Course&& move, GameBoard* board, int depth, LookAheadContext* context);
    ~CourseNode();   // the whole subtree goes with the node

    CourseNode(const CourseNode&) = delete;
    CourseNode& operator=(const CourseNode&) = delete;
    CourseNode(CourseNode&&) = default;
    CourseNode& operator=(CourseNode&&) = default;

    // The word length minus the best score among the followed replies (the word length alone
    // when none was followed).
    double Evaluate() const;

    Course course;
    std::vector<CourseNode> replies;   // in the order they were followed
    std::string wordText;

private:
    template <class Move>
    void Build(Move&& move, GameBoard* board, int depth, LookAheadContext* context);
    void FollowReplies(GameBoard* board, int depth, LookAheadContext* context);
};

// Raises the node counter; every node but each NodeYieldInterval-th lets queued events through
// and then reads the running flag. False when the construction must stop here.
bool PassesStopTest(LookAheadContext& context);
