// The look-ahead node: playing the move, following replies, the stop test and the score.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "board_fixture.h"
#include "engine/course_node.h"
#include "fake_efficiency_host.h"

namespace {

// The found move with this word whose added cell is (row, col).
Course MoveAt(TestBoard& position, std::string_view utf8Word, int row, int col)
{
    for (const Course& move : position.FindMoves()) {
        if (CourseWord(move, position.board->grid) == Cp(utf8Word) && move.row == row && move.col == col)
            return move;
    }
    throw std::logic_error("no such move");
}

// Nodes in the order they were constructed.
void Preorder(const CourseNode& node, std::vector<const CourseNode*>& out)
{
    out.push_back(&node);
    for (const auto& reply : node.replies)
        Preorder(reply, out);
}

bool IsEmpty(const CourseNode& node)
{
    return node.course.path.empty() && node.wordText.empty() && node.replies.empty() &&
           node.course.efficiency == NoEfficiency;
}

// A position, and the tree built there from one of its moves.
struct Tree {
    Tree(std::initializer_list<std::string_view> words, std::vector<std::string_view> rows)
        : position(dict, rows)
    {
        AddWords(dict, words);
        context.host = &host;
    }

    std::unique_ptr<CourseNode> Build(std::string_view utf8Word, int row, int col, int depth)
    {
        const Course move = MoveAt(position, utf8Word, row, col);
        return std::make_unique<CourseNode>(&move, position.board.get(), depth, &context);
    }

    Symbol* Node(std::string_view utf8Word) { return dict.FindWord(Cp(utf8Word)); }

    Dictionary dict;
    TestBoard position;
    FakeEfficiencyHost host;
    LookAheadContext context;
};

// Two one-letter words around one letter.
Tree TwoWords()
{
    return Tree({"А", "Я"}, {"...", ".Б.", "..."});
}

// Fifteen one-letter words around one letter: every position offers far more than eleven
// replies down to depth 3, so a tree of depth 3 has 1 + 11 + 121 + 1331 = 1464 nodes.
Tree FifteenWords()
{
    return Tree({"А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "К", "Л", "М", "Н", "П", "Р"},
                {".....", ".....", "..О..", ".....", "....."});
}

// The fifteen words' tree, its pumps and flag reads logged with their node numbers.
struct WideTree : ::testing::Test {
    WideTree() { tree.host.context = &tree.context; }

    std::unique_ptr<CourseNode> Build(int depth) { return tree.Build("А", 2, 3, depth); }

    Tree tree = FifteenWords();
    FakeEfficiencyHost& host = tree.host;
};

}  // namespace

TEST(CourseNode, DepthZeroPlaysTheMoveAndIsWorthItsLength)
{
    Tree tree({"КОТ"}, {"КО.", "...", "..."});
    const auto node = tree.Build("КОТ", 1, 3, 0);

    EXPECT_EQ(node->wordText, Cp("КОТ"));
    EXPECT_TRUE(node->replies.empty());
    EXPECT_EQ(node->Evaluate(), 3.0);
    EXPECT_EQ(tree.position.board->grid[1][3], Cp("Т")[0]);
    EXPECT_EQ(tree.position.board->excluded, std::vector<Symbol*>{tree.Node("КОТ")});
    EXPECT_EQ(tree.context.NodeCounter, 1);
    EXPECT_EQ(tree.host.pumps, 1);
}

TEST(CourseNode, FollowsTheFirstElevenRepliesOfTheLengthOrder)
{
    Tree tree({"А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "ОН", "НОС"}, {"...", ".Н.", "..."});
    const auto node = tree.Build("А", 1, 2, 1);

    // The replies of the position after the move, in the order the node takes them.
    TestBoard after(tree.dict, {".А.", ".Н.", "..."});
    after.board->excluded.push_back(tree.Node("А"));
    std::vector<Course> replies = after.FindMoves();
    SortCourses(replies);
    ASSERT_GE(replies.size(), 30u);
    replies.resize(11);

    ASSERT_EQ(node->replies.size(), 11u);
    std::vector<std::string> followed;
    for (const auto& reply : node->replies)
        followed.push_back(MoveText(reply.course, after.board->grid));
    EXPECT_EQ(followed, MoveTexts(replies, after.board->grid));
    EXPECT_EQ(node->replies.front().wordText, Cp("ОН"));   // the longest replies come first
    EXPECT_EQ(tree.context.NodeCounter, 12);
    EXPECT_EQ(node->Evaluate(), 1.0 - 2.0);
}

TEST(CourseNode, NoWordPlayedInALineIsRepliedBelowIt)
{
    Tree tree = TwoWords();
    const auto node = tree.Build("А", 1, 2, 3);

    // Я at each of the five cells next to the letters; below each of them neither А nor Я is
    // left, although the cells around offer room for both.
    ASSERT_EQ(node->replies.size(), 5u);
    for (const auto& reply : node->replies) {
        EXPECT_EQ(reply.wordText, Cp("Я"));
        EXPECT_TRUE(reply.replies.empty());
    }
    EXPECT_EQ(node->Evaluate(), 0.0);
}

TEST(CourseNode, LeavesTheBoardOnTheLastLinePlayed)
{
    Tree tree = TwoWords();
    const auto node = tree.Build("А", 1, 2, 1);

    // Each reply starts again from the position after the move: only the last one stays.
    const Course& last = node->replies.back().course;
    const Grid& grid = tree.position.board->grid;
    int letters = 0;
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c)
            letters += grid[r][c] != EmptyCell;
    }
    EXPECT_EQ(letters, 3);
    EXPECT_EQ(grid[1][2], Cp("А")[0]);
    EXPECT_EQ(grid[last.row][last.col], Cp("Я")[0]);
    EXPECT_EQ(tree.position.board->excluded, (std::vector<Symbol*>{tree.Node("А"), tree.Node("Я")}));
}

TEST_F(WideTree, EveryNodeButEachThousandthPumpsThenTestsTheFlag)
{
    const auto top = Build(3);
    ASSERT_EQ(tree.context.NodeCounter, 1464);

    // Node n logs "pump n", "test n"; the thousandth node logs nothing.
    const auto at = std::find(host.nodeEvents.begin(), host.nodeEvents.end(), "pump 998");
    ASSERT_NE(at, host.nodeEvents.end());
    const std::vector<std::string> around(at, at + 6);
    EXPECT_EQ(around, (std::vector<std::string>{"pump 998", "test 998", "pump 999", "test 999",
                                                "pump 1001", "test 1001"}));
    EXPECT_EQ(host.nodeEvents.size(), 2u * (1464 - 1));
    EXPECT_EQ(host.nodeEvents.front(), "pump 1");
}

TEST_F(WideTree, TheThousandthNodeIsBuiltThoughTheFlagIsAlreadyCleared)
{
    host.stopFromNode = 999;
    const auto top = Build(3);
    std::vector<const CourseNode*> nodes;
    Preorder(*top, nodes);

    ASSERT_GT(nodes.size(), 1001u);
    EXPECT_FALSE(IsEmpty(*nodes[997]));   // node 998
    EXPECT_TRUE(IsEmpty(*nodes[998]));    // node 999 found the flag cleared
    EXPECT_FALSE(IsEmpty(*nodes[999]));   // node 1000 does not look at it
    for (size_t i = 1000; i < nodes.size(); ++i)
        EXPECT_TRUE(IsEmpty(*nodes[i])) << "node " << i + 1;
}

TEST_F(WideTree, AStopLeavesEveryLaterNodeEmptyAndTheTreeIsStillScored)
{
    host.stopFromNode = 2;
    const auto top = Build(3);

    // The top node is complete; its eleven replies were made but stopped at once.
    EXPECT_EQ(top->wordText, Cp("А"));
    ASSERT_EQ(top->replies.size(), 11u);
    for (const auto& reply : top->replies) {
        EXPECT_TRUE(IsEmpty(reply));
        EXPECT_EQ(reply.Evaluate(), 0.0);
    }
    EXPECT_EQ(top->Evaluate(), 1.0);   // its length minus the best of empty replies (0)
    EXPECT_EQ(tree.context.NodeCounter, 12);
}

// The window keeps no tree: each reply is scored once built and let go. Stopped or not, the
// score, the nodes and the pumps and flag reads are those of the kept tree.
TEST(CourseNode, ATreeLetGoAsItIsBuiltScoresAsTheKeptTree)
{
    struct Run {
        double score;
        int nodes;
        std::vector<std::string> events;
        bool keptReplies;
    };
    const auto run = [](bool keepTree, int stopFromNode) {
        Tree tree = FifteenWords();
        tree.host.context = &tree.context;
        tree.host.stopFromNode = stopFromNode;
        tree.context.keepTree = keepTree;
        const auto top = tree.Build("А", 2, 3, 3);
        return Run{top->Evaluate(), tree.context.NodeCounter, tree.host.nodeEvents, !top->replies.empty()};
    };
    for (int stopFromNode : {0, 2, 13, 999, 1001}) {
        const Run kept = run(true, stopFromNode);
        const Run letGo = run(false, stopFromNode);
        EXPECT_EQ(letGo.score, kept.score) << "stop from node " << stopFromNode;
        EXPECT_EQ(letGo.nodes, kept.nodes) << "stop from node " << stopFromNode;
        EXPECT_EQ(letGo.events, kept.events) << "stop from node " << stopFromNode;
        EXPECT_TRUE(kept.keptReplies);
        EXPECT_FALSE(letGo.keptReplies);
    }
}
