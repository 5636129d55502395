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
// flag), the number of nodes constructed since that top-level move began, the replies of the
// positions searched so far, and whether the tree is kept.
struct LookAheadContext {
    EfficiencyHost* host = nullptr;
    int NodeCounter = 0;
    ReplyCache replies;
    // True: every node keeps its replies, so the whole tree can be read after it is built.
    // False: a node scores each reply as soon as the reply's subtree is built and lets it go,
    // so only the line being built is held (at depth 5 a kept tree has 177,156 nodes, about
    // 25 MiB); the scores, the nodes constructed and the board are the same.
    bool keepTree = true;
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
    // when none was followed), kept or let go.
    double Evaluate() const;

    Course course;
    std::vector<CourseNode> replies;   // in the order they were followed; empty when not kept
    std::string wordText;

private:
    // Folds a reply's score into bestLetGo_ as Evaluate folds the kept replies.
    static void TakeBetter(double& best, double replyValue);

    double bestLetGo_ = NoEfficiency;   // the best score among the replies not kept

    template <class Move>
    void Build(Move&& move, GameBoard* board, int depth, LookAheadContext* context);
    void FollowReplies(GameBoard* board, int depth, LookAheadContext* context);
};

// Raises the node counter; every node but each NodeYieldInterval-th lets queued events through
// and then reads the running flag. False when the construction must stop here.
bool PassesStopTest(LookAheadContext& context);
