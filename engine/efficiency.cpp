#include "engine/efficiency.h"

#include <optional>
#include <set>

#include "engine/course_node.h"
#include "engine/pruned_lookahead.h"
#include "platform/str_to_int.h"

namespace {

// The depth text as a whole number from 0 to MaxLookAheadDepth; nothing for any other text.
std::optional<int> ParseDepth(const std::string& text)
{
    try {
        const int depth = StrToInt(text);
        if (depth >= 0 && depth <= MaxLookAheadDepth)
            return depth;
    } catch (const EConvertError&) {
    }
    return std::nullopt;
}

std::set<std::string> ExclusionSet(EfficiencyHost& host)
{
    const std::vector<std::string> items = host.ExcludeItems();
    return {items.begin(), items.end()};
}

void PutUserPositionBack(GameBoard& board, const std::set<std::string>& exclusions)
{
    board.Reset();
    board.ReadCells();
    board.SetExcluded(exclusions);
}

// A stop empties the bar whatever was set after the stop button's own reset: the depth read
// in the same pass sets the maximum again, and the bar would go back to the move's position.
EfficiencyOutcome Stopped(EfficiencyHost& host)
{
    host.SetProgressPosition(0);
    return EfficiencyOutcome::Stopped;
}

}  // namespace

EfficiencyOutcome CalcEfficiency(std::vector<Course>& found, GameBoard& board, EfficiencyHost& host)
{
    const std::set<std::string> exclusions = ExclusionSet(host);
    host.SetProgressMax(static_cast<int>(found.size()));
    host.SetProgressMin(0);

    LookAheadContext context;
    context.host = &host;
    context.keepTree = false;   // only the scores are wanted
    for (size_t i = 0; i < found.size(); ++i) {
        context.NodeCounter = 0;
        context.replies.Clear();
        if (!host.SearchRunning())
            return Stopped(host);
        host.SetProgressPosition(static_cast<int>(i));
        host.ProcessMessages();
        PutUserPositionBack(board, exclusions);

        const std::string depthText = host.DepthText();
        const std::optional<int> depth = ParseDepth(depthText);
        if (!depth) {
            host.SetProgressPosition(0);
            host.ReportBadDepth(depthText);
            return EfficiencyOutcome::BadDepth;
        }
        if (*depth > 2)
            host.SetProgressMax(DeepMoveLimit);

        const int moveDepth = i < static_cast<size_t>(DeepMoveLimit) ? *depth : 1;
        found[i].efficiency = LookAheadScore(found[i], board, moveDepth, context);
    }
    // A stop during the last move leaves that move with the score of a partial tree, which
    // must not be listed as if it were complete.
    if (!found.empty() && !host.SearchRunning())
        return Stopped(host);

    host.SetProgressPosition(0);
    host.ShowFoundWithEfficiency();
    return EfficiencyOutcome::Listed;
}
