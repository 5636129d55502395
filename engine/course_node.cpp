#include "engine/course_node.h"

#include "engine/efficiency.h"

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
    if (!PassesStopTest(*context))
        return;
    course = *move;
    board->ApplyCourse(course);
    wordText = CourseWord(course, board->grid);
    if (depth != 0)
        FollowReplies(board, depth, context);
}

CourseNode::~CourseNode() = default;

void CourseNode::FollowReplies(GameBoard* board, int depth, LookAheadContext* context)
{
    std::vector<Course> found;
    board->FindMoves(&found);
    SortCourses(found);

    GameBoardState afterThisMove;
    afterThisMove.Save(*board);
    int followed = 0;
    for (const Course& reply : found) {
        if (++followed >= ReplyLimit)
            break;
        afterThisMove.RestoreTo(*board);
        replies.push_back(std::make_unique<CourseNode>(&reply, board, depth - 1, context));
    }
}

double CourseNode::Evaluate() const
{
    double value = static_cast<double>(wordText.size());
    double best = NoEfficiency;
    for (const auto& reply : replies) {
        const double replyValue = reply->Evaluate();
        if (replyValue > best)
            best = replyValue;
    }
    if (best != NoEfficiency)
        value -= best;
    return value;
}
