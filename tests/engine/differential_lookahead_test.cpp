// The look-ahead against a plain one written over the plain search, on generated positions:
// the same efficiency for every move.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/efficiency.h"
#include "fake_efficiency_host.h"
#include "generated_case.h"
#include "oracle_move_search.h"

namespace {

// The look-ahead written the plain way: every reply found and sorted, the first eleven
// followed, the board saved once per node and put back before every reply.
double PlainScore(GameBoard& board, const Course& move, int depth)
{
    board.ApplyCourse(move);
    const auto length = static_cast<double>(CourseWord(move, board.grid).size());
    if (depth == 0)
        return length;
    std::vector<Course> replies;
    OracleFindMoves(board, &replies);
    std::stable_sort(replies.begin(), replies.end());
    replies.resize(std::min<size_t>(replies.size(), ReplyLimit - 1));

    GameBoardState saved;
    saved.Save(board);
    double best = NoEfficiency;
    for (const Course& reply : replies) {
        saved.RestoreTo(board);
        best = std::max(best, PlainScore(board, reply, depth - 1));
    }
    return best == NoEfficiency ? length : length - best;
}

std::vector<double> PlainEfficiencies(GameBoard& board, const std::vector<Course>& found,
                                      const std::set<std::string>& exclusions, int depth)
{
    std::vector<double> scores;
    for (size_t i = 0; i < found.size(); ++i) {
        board.Reset();
        board.ReadCells();
        board.SetExcluded(exclusions);
        scores.push_back(PlainScore(board, found[i], i < DeepMoveLimit ? depth : 1));
    }
    return scores;
}

}  // namespace

TEST(DifferentialLookAhead, TheEngineScoresEveryMoveAsThePlainLookAheadDoes)
{
    int casesWithMoves = 0;
    for (unsigned seed = 1; seed <= 150; ++seed) {
        const GeneratedCase generated(seed, 5);
        const int depth = static_cast<int>(seed % 3);
        Dictionary dict;
        const auto position = generated.MakeBoard(dict);
        GameBoard& board = *position->board;
        std::vector<Course> found;
        board.FindMoves(&found);
        SortCourses(found);
        const std::set<std::string>& exclusions = generated.Excluded();
        const std::vector<double> expected = PlainEfficiencies(board, found, exclusions, depth);

        FakeEfficiencyHost host;
        host.excludeItems.assign(exclusions.begin(), exclusions.end());
        host.depthText = std::to_string(depth);
        ASSERT_EQ(CalcEfficiency(found, board, host), EfficiencyOutcome::Listed);

        std::vector<double> scores;
        for (const Course& move : found)
            scores.push_back(move.efficiency);
        ASSERT_EQ(scores, expected) << "seed " << seed << ", depth " << depth << "\n" << generated.Describe();
        casesWithMoves += !found.empty();
    }
    EXPECT_GT(casesWithMoves, 75);
}
