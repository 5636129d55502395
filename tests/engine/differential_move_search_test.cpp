// The engine's move search against the plain reference search, on generated positions: the
// same moves in the same order, and the board left the same.
#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixture.h"
#include "generated_case.h"
#include "oracle_move_search.h"

namespace {

bool SameMove(const Course& a, const Course& b)
{
    return a.row == b.row && a.col == b.col && a.letter == b.letter && a.path == b.path &&
           a.efficiency == b.efficiency;
}

// Moves compared field by field; on a difference the case and both lists are printed.
testing::AssertionResult SameMoves(const std::vector<Course>& engine, const std::vector<Course>& oracle,
                                   const GeneratedCase& generated, const Grid& grid)
{
    bool same = engine.size() == oracle.size();
    for (size_t i = 0; same && i < engine.size(); ++i)
        same = SameMove(engine[i], oracle[i]);
    if (same)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << generated.Describe() << "engine:\n"
                                       << testing::PrintToString(MoveTexts(engine, grid)) << "\nplain:\n"
                                       << testing::PrintToString(MoveTexts(oracle, grid));
}

}  // namespace

TEST(DifferentialMoveSearch, TheEngineFindsWhatThePlainSearchFinds)
{
    constexpr unsigned CaseCount = 1000;
    int casesWithMoves = 0;
    for (unsigned seed = 1; seed <= CaseCount; ++seed) {
        const GeneratedCase generated(seed);
        Dictionary engineDict, oracleDict;
        const auto engine = generated.MakeBoard(engineDict);
        const auto oracle = generated.MakeBoard(oracleDict);

        std::vector<Course> engineMoves(1), oracleMoves(1);   // what the output held stays
        engine->board->FindMoves(&engineMoves);
        OracleFindMoves(*oracle->board, &oracleMoves);

        const Grid& grid = engine->board->grid;
        ASSERT_TRUE(SameMoves(engineMoves, oracleMoves, generated, grid)) << "seed " << seed;
        ASSERT_EQ(grid.bytes(), oracle->board->grid.bytes()) << "seed " << seed;
        casesWithMoves += engineMoves.size() > 1;

        // The look-ahead's replies: the first moves of the stable length order. The search
        // cleared the "*" cells read from the controls, so a fresh board is made.
        const size_t count = seed % 14;
        Dictionary longestDict;
        const auto longestBoard = generated.MakeBoard(longestDict);
        std::vector<Course> longest(1);
        longestBoard->board->FindLongestMoves(&longest, count);
        std::stable_sort(oracleMoves.begin() + 1, oracleMoves.end());
        const size_t longestLength = oracleMoves.size() > 1 ? oracleMoves[1].path.size() : 0;
        oracleMoves.resize(std::min(oracleMoves.size(), count + 1));
        ASSERT_TRUE(SameMoves(longest, oracleMoves, generated, grid)) << "seed " << seed << ", first " << count;

        // The length of the longest move; asked for enough letters, any move at least that long.
        for (const size_t enough : {size_t{1}, size_t{3}, SIZE_MAX}) {
            Dictionary lengthDict;
            const size_t length = generated.MakeBoard(lengthDict)->board->LongestMoveLength(enough);
            if (longestLength < enough)
                ASSERT_EQ(length, longestLength) << "seed " << seed << ", enough " << enough;
            else
                ASSERT_TRUE(length >= enough && length <= longestLength) << "seed " << seed << ", enough " << enough;
        }
    }
    // The generator must give the search something to find in most cases.
    EXPECT_GT(casesWithMoves, static_cast<int>(CaseCount) / 2);
}
