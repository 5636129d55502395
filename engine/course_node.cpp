/*
 * Builds the look-ahead tree on one shared board. Each node plays its move, reads its word and,
 * while depth remains, saves the position and builds each reply from that saved position in turn.
 * PassesStopTest counts every node and between yields lets the host process its queue, so a
 * stopped search leaves nodes empty. Evaluate scores a node as its word length minus the best
 * reply score, taken from the kept replies or from the score folded in as replies were let go.
 */
#include "engine/course_node.h"

#include "engine/efficiency.h"

#include <utility>

bool PassesStopTest(LookAheadContext& context)
{
    ++context.NodeCounter;
    if (context.NodeCounter % NodeYieldInterval == 0)
        return true;
    context.host->ProcessMessages();
    return context.host->SearchRunning();
}

CourseNode::CourseNode(const Course* move, GameBoard* board, int depth, LookAheadContext* context)
{
    Build(*move, board, depth, context);
}

CourseNode::CourseNode(Course&& move, GameBoard* board, int depth, LookAheadContext* context)
{
    Build(std::move(move), board, depth, context);
}

template <class Move>
void CourseNode::Build(Move&& move, GameBoard* board, int depth, LookAheadContext* context)
{
    // A node stopped here keeps the empty move and word, so its Evaluate gives 0.
    if (!PassesStopTest(*context))
        return;
    course = std::forward<Move>(move);
    board->ApplyCourse(course);
    wordText = CourseWord(course, board->grid);
    if (depth != 0)
        FollowReplies(board, depth, context);
}

CourseNode::~CourseNode() = default;

// The replies are the first of the position's moves in the length order, at most
// ReplyLimit - 1 of them; the search hands over only those, as sorting every move and
// taking them from the front would.
void CourseNode::FollowReplies(GameBoard* board, int depth, LookAheadContext* context)
{
    std::vector<Course> found = context->replies.LongestMoves(*board, ReplyLimit - 1);

    GameBoardState afterThisMove;
    afterThisMove.Save(*board);
    if (context->keepTree)
        replies.reserve(found.size());
    for (Course& reply : found) {
        // Each earlier reply left its own line on the board, so the position after this move is
        // restored before the next reply is played.
        afterThisMove.RestoreTo(*board);
        if (context->keepTree) {
            replies.emplace_back(std::move(reply), board, depth - 1, context);
        } else {
            const CourseNode built(std::move(reply), board, depth - 1, context);
            TakeBetter(bestLetGo_, built.Evaluate());
        }
    }
}

void CourseNode::TakeBetter(double& best, double replyValue)
{
    if (replyValue > best)
        best = replyValue;
}

double CourseNode::Evaluate() const
{
    double value = static_cast<double>(wordText.size());
    double best = bestLetGo_;
    for (const CourseNode& reply : replies)
        TakeBetter(best, reply.Evaluate());
    // NoEfficiency means no reply was scored; otherwise a 5-letter word whose best reply scores 3
    // gives 2.
    if (best != NoEfficiency)
        value -= best;
    return value;
}
