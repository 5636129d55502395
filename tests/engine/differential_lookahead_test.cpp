// The look-ahead against a plain one written over the plain search, on generated positions:
// the same replies followed at every node, and the same efficiency for every move.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/course_node.h"
#include "engine/efficiency.h"
#include "fake_efficiency_host.h"
#include "generated_case.h"
#include "oracle_move_search.h"

namespace {

// A node as text: its word, added letter and cell, path; then its replies, indented.
std::string NodeLine(const Course& move, const std::string& word, int level)
{
    std::string line(static_cast<size_t>(2 * level), ' ');
    line += Cp1251ToUtf8(word) + " | ";
    for (const auto& [r, c] : move.path)
        line += "(" + std::to_string(r) + "," + std::to_string(c) + ")";
    line += " " + std::to_string(static_cast<unsigned char>(move.letter)) + "@" + std::to_string(move.row) + "," +
            std::to_string(move.col) + "\n";
    return line;
}

// The look-ahead written the plain way: every reply found and sorted, the first eleven
// followed, the board saved once per node and put back before every reply. The tree is
// written out as text when tree is given.
double PlainScore(GameBoard& board, const Course& move, int depth, std::string* tree = nullptr, int level = 0)
{
    board.ApplyCourse(move);
    const std::string word = CourseWord(move, board.grid);
    if (tree)
        *tree += NodeLine(move, word, level);
    const auto length = static_cast<double>(word.size());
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
        best = std::max(best, PlainScore(board, reply, depth - 1, tree, level + 1));
    }
    return best == NoEfficiency ? length : length - best;
}

void EngineTree(const CourseNode& node, std::string& tree, int level = 0)
{
    tree += NodeLine(node.course, node.wordText, level);
    for (const CourseNode& reply : node.replies)
        EngineTree(reply, tree, level + 1);
}

GameBoardState SavedState(const GameBoard& board)
{
    GameBoardState state;
    state.Save(board);
    return state;
}

void PutUserPositionBack(GameBoard& board, const std::set<std::string>& exclusions)
{
    board.Reset();
    board.ReadCells();
    board.SetExcluded(exclusions);
}

std::vector<Course> LengthOrderedMoves(GameBoard& board)
{
    std::vector<Course> found;
    board.FindMoves(&found);
    SortCourses(found);
    return found;
}

std::vector<double> PlainEfficiencies(GameBoard& board, const std::vector<Course>& found,
                                      const std::set<std::string>& exclusions, int depth)
{
    std::vector<double> scores;
    for (size_t i = 0; i < found.size(); ++i) {
        PutUserPositionBack(board, exclusions);
        scores.push_back(PlainScore(board, found[i], i < DeepMoveLimit ? depth : 1));
    }
    return scores;
}

}  // namespace

TEST(DifferentialLookAhead, TheEngineScoresEveryMoveAsThePlainLookAheadDoes)
{
    int casesWithMoves = 0;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        const GeneratedCase generated(seed, 5);
        const int depth = static_cast<int>(seed % 3);
        Dictionary dict;
        const auto position = generated.MakeBoard(dict);
        GameBoard& board = *position->board;
        std::vector<Course> found = LengthOrderedMoves(board);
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
    EXPECT_GT(casesWithMoves, 50);
}

// Three levels of replies: one position is then reached along several lines (two replies
// played in either order, or one letter put into one cell by different words), and the
// look-ahead takes the replies of a position met again from what it remembers.
TEST(DifferentialLookAhead, EveryNodeFollowsTheRepliesThatThePlainLookAheadFollows)
{
    constexpr int Depth = 3;
    constexpr size_t MovesPerCase = 2;
    int nodesCompared = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const GeneratedCase generated(seed, 3);
        Dictionary dict;
        const auto position = generated.MakeBoard(dict);
        GameBoard& board = *position->board;
        std::vector<Course> found = LengthOrderedMoves(board);
        found.resize(std::min(found.size(), MovesPerCase));

        FakeEfficiencyHost host;
        for (const Course& move : found) {
            PutUserPositionBack(board, generated.Excluded());
            std::string expected;
            const double expectedScore = PlainScore(board, move, Depth, &expected);

            PutUserPositionBack(board, generated.Excluded());
            LookAheadContext context;
            context.host = &host;
            const CourseNode tree(&move, &board, Depth, &context);
            std::string engine;
            EngineTree(tree, engine);
            ASSERT_EQ(engine, expected) << "seed " << seed << "\n" << generated.Describe();
            ASSERT_EQ(tree.Evaluate(), expectedScore) << "seed " << seed;
            nodesCompared += context.NodeCounter;

            // The window lets every reply go once it is scored: the same score, the same
            // nodes constructed, the board left on the same line.
            const GameBoardState keptEnd = SavedState(board);
            PutUserPositionBack(board, generated.Excluded());
            LookAheadContext lettingGo;
            lettingGo.host = &host;
            lettingGo.keepTree = false;
            const CourseNode scored(&move, &board, Depth, &lettingGo);
            ASSERT_TRUE(scored.replies.empty());
            ASSERT_EQ(scored.Evaluate(), expectedScore) << "seed " << seed;
            ASSERT_EQ(lettingGo.NodeCounter, context.NodeCounter) << "seed " << seed;
            const GameBoardState letGoEnd = SavedState(board);
            ASSERT_EQ(letGoEnd.gridChars, keptEnd.gridChars) << "seed " << seed;
            ASSERT_EQ(letGoEnd.excluded, keptEnd.excluded) << "seed " << seed;
        }
    }
    EXPECT_GT(nodesCompared, 20000) << nodesCompared;
}
