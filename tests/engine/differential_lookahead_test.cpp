// The look-ahead against a plain one written over the plain search and against the whole tree,
// on generated positions: the same replies followed at every node, and the same efficiency for
// every move.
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

// Every stride-th move scored as the window scored it before the search was pruned: the whole
// tree of the move built and evaluated.
std::vector<double> TreeEfficiencies(GameBoard& board, const std::vector<Course>& found,
                                     const std::set<std::string>& exclusions, int depth, size_t stride = 1)
{
    FakeEfficiencyHost host;
    std::vector<double> scores;
    for (size_t i = 0; i < found.size(); i += stride) {
        PutUserPositionBack(board, exclusions);
        LookAheadContext context;
        context.host = &host;
        context.keepTree = false;
        const CourseNode tree(&found[i], &board, i < DeepMoveLimit ? depth : 1, &context);
        scores.push_back(tree.Evaluate());
    }
    return scores;
}

std::vector<double> EveryNth(const std::vector<double>& scores, size_t stride)
{
    std::vector<double> kept;
    for (size_t i = 0; i < scores.size(); i += stride)
        kept.push_back(scores[i]);
    return kept;
}

// The engine's look-ahead over every move, as the window runs it.
std::vector<double> EngineEfficiencies(GameBoard& board, std::vector<Course> found,
                                       const std::set<std::string>& exclusions, int depth)
{
    FakeEfficiencyHost host;
    host.excludeItems.assign(exclusions.begin(), exclusions.end());
    host.depthText = std::to_string(depth);
    EXPECT_EQ(CalcEfficiency(found, board, host), EfficiencyOutcome::Listed);
    std::vector<double> scores;
    for (const Course& move : found)
        scores.push_back(move.efficiency);
    return scores;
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

// Every depth from 0 to 5: the window's search, which cuts replies that cannot change a score,
// against the whole tree; up to depth 2 the tree against the plain look-ahead as well. A tree
// of depth 4 or 5 can have tens of thousands of nodes, so there only every fourth move's is built.
TEST(DifferentialLookAhead, TheEngineScoresEveryMoveAsTheWholeTreeDoes)
{
    int casesWithMoves = 0;
    for (unsigned seed = 1; seed <= 120; ++seed) {
        const int depth = static_cast<int>(seed % 6);
        const size_t stride = depth >= 4 ? 4 : 1;
        const GeneratedCase generated(seed, 5);
        Dictionary dict;
        const auto position = generated.MakeBoard(dict);
        GameBoard& board = *position->board;
        const std::vector<Course> found = LengthOrderedMoves(board);
        const std::set<std::string>& exclusions = generated.Excluded();
        const std::vector<double> expected = TreeEfficiencies(board, found, exclusions, depth, stride);
        if (depth <= 2) {
            ASSERT_EQ(expected, PlainEfficiencies(board, found, exclusions, depth)) << "seed " << seed;
        }

        ASSERT_EQ(EveryNth(EngineEfficiencies(board, found, exclusions, depth), stride), expected)
            << "seed " << seed << ", depth " << depth << "\n" << generated.Describe();
        casesWithMoves += !found.empty();
    }
    EXPECT_GT(casesWithMoves, 60);
}

// A "*" typed into a cell makes it a candidate for the first search only; that search leaves it
// an empty cell, which touches no letter here. A reply there is no reply one level further down.
TEST(DifferentialLookAhead, ATypedCandidateThatTouchesNoLetterIsNoReplyFurtherDown)
{
    Dictionary dict;
    AddWords(dict, {"АД", "Б", "В", "Г"});
    TestBoard position(dict, {"*##", "#А.", "#.#"});
    GameBoard& board = *position.board;
    const std::vector<Course> found = LengthOrderedMoves(board);
    ASSERT_EQ(found.size(), 11u);
    ASSERT_EQ(found[0].path.size(), 2u);
    ASSERT_EQ(found[1].path.size(), 2u);

    const std::vector<double> scores = EngineEfficiencies(board, found, {}, 2);
    EXPECT_EQ(scores, TreeEfficiencies(board, found, {}, 2));
    EXPECT_EQ(scores[0], 1);
    EXPECT_EQ(scores[1], 1);
}

// Small positions with typed cell codes: 3 x 3 and 4 x 4 boards, each cell a letter, a typed
// "*", a typed "#" or empty, and a short list of short words over four letters, one-letter words
// among them, so that a typed "*" touching no letter often has moves of its own.
class TypedCodesCase {
public:
    explicit TypedCodesCase(unsigned seed) : random_(seed)
    {
        const std::string letters = Cp("АБВГ");
        const int size = Between(3, 4);
        for (int r = 0; r < size; ++r) {
            std::string row;
            for (int c = 0; c < size; ++c) {
                const int roll = Between(1, 100);
                row += roll <= 45 ? letters[static_cast<size_t>(Between(0, 3))] : roll <= 55 ? '*' : roll <= 65 ? '#' : '.';
            }
            rows.push_back(row);
        }
        IsolateATypedCandidate(size);
        for (std::string& row : rows)
            row = Cp1251ToUtf8(row);
        for (int i = Between(3, 9); i > 0; --i) {
            std::string word;
            for (int length = i <= 2 ? 1 : Between(1, 3); length > 0; --length)
                word += letters[static_cast<size_t>(Between(0, 3))];
            words.push_back(word);
        }
    }

    std::string Describe() const
    {
        std::string text = "words:";
        for (const std::string& word : words)
            text += " " + Cp1251ToUtf8(word);
        for (const std::string& row : rows)
            text += "\n" + row;
        return text;
    }

    std::vector<std::string> rows;   // UTF-8, "." empty
    std::vector<std::string> words;  // Windows-1251

private:
    // A "*" whose neighbours hold no letter: a candidate for the user's search only.
    void IsolateATypedCandidate(int size)
    {
        const int row = Between(0, size - 1);
        const int col = Between(0, size - 1);
        rows[static_cast<size_t>(row)][static_cast<size_t>(col)] = '*';
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : steps) {
            const int r = row + step[0];
            const int c = col + step[1];
            if (r >= 0 && c >= 0 && r < size && c < size)
                rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = Between(0, 1) ? '#' : '.';
        }
    }

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    std::mt19937 random_;
};

// Every depth; most cases at depth 2, where the replies of the first search, the one that still
// sees the typed "*", are the ones scored one level deep. Deeper trees cost far more to build.
TEST(DifferentialLookAhead, TypedCellCodesScoreAsInTheWholeTree)
{
    constexpr struct {
        int depth;
        unsigned cases;
    } plan[] = {{0, 100}, {1, 100}, {2, 600}, {3, 150}, {4, 40}, {5, 15}};
    unsigned seed = 0;
    for (const auto& [depth, cases] : plan) {
        int casesWithMoves = 0;
        for (unsigned i = 0; i < cases; ++i) {
            const TypedCodesCase generated(++seed);
            Dictionary dict;
            for (const std::string& word : generated.words)
                dict.AddWord(word);
            TestBoard position(dict, std::vector<std::string_view>(generated.rows.begin(), generated.rows.end()));
            GameBoard& board = *position.board;
            const std::vector<Course> found = LengthOrderedMoves(board);
            ASSERT_EQ(EngineEfficiencies(board, found, {}, depth), TreeEfficiencies(board, found, {}, depth))
                << "seed " << seed << ", depth " << depth << "\n" << generated.Describe();
            casesWithMoves += !found.empty();
        }
        EXPECT_GT(casesWithMoves, static_cast<int>(cases * 8 / 10)) << "depth " << depth;
    }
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

namespace {

// A 16 x 16 board where a reply can score below NoEfficiency, which the tree then counts as no
// reply at all. A snake of letters runs along the odd rows, joined at alternate ends, with
// "#" everywhere else; its cell after the letters, h, is empty, and so is the cell after h, e,
// which touches no letter while h is empty. The dictionary holds Ю, Я and one long word: the
// snake's letters, Ю at h, Ж at e. One more empty cell, x, lies between the first two rows.
//
// Я at x leaves a single reply, Ю at h, after which the long word is the only reply: Ю at h
// scores 1 minus the long word's length. With 102 letters that is -101: the tree counts it as
// none, and Я at x scores its own length, 1 (a plain negamax would give 102).
struct LongWordBoard {
    explicit LongWordBoard(int wordLength)
    {
        std::vector<std::string> rows(16, std::string(16, '#'));
        const std::string letters = Cp("АБВГДЕ");
        std::string word;
        const int snakeLetters = wordLength - 2;
        for (int step = 0; step < wordLength; ++step) {
            const auto [row, col] = SnakeCell(step);
            char& cell = rows[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)];
            cell = step < snakeLetters ? letters[static_cast<size_t>(step) % letters.size()] : '.';
            word += step < snakeLetters ? cell : Cp(step == snakeLetters ? "Ю" : "Ж")[0];
        }
        rows[1][7] = '.';   // x, at (2, 8)
        dict.AddWord(word);
        AddWords(dict, {"Ю", "Я"});
        for (std::string& row : rows)
            row = Cp1251ToUtf8(row);
        position = std::make_unique<TestBoard>(dict, std::vector<std::string_view>(rows.begin(), rows.end()));
    }

    // Step j of the snake: row 1 left to right, a cell of row 2 at the right end, row 3 right
    // to left, a cell of row 4 at the left end, and so on.
    static PathCell SnakeCell(int step)
    {
        constexpr int Side = 16;
        const int pair = step / (Side + 1);
        const int along = step % (Side + 1);
        const int row = 2 * pair + 1;
        const bool rightward = pair % 2 == 0;
        if (along == Side)
            return {row + 1, rightward ? Side : 1};
        return {row, rightward ? along + 1 : Side - along};
    }

    Dictionary dict;
    std::unique_ptr<TestBoard> position;
};

}  // namespace

TEST(DifferentialLookAhead, ARuleOfTheTreeThatOnlyVeryLongWordsReachIsKept)
{
    const struct {
        int wordLength;
        int depth;
        double yaAtX;   // the score of Я at x
    } cases[] = {{102, 1, 0}, {102, 2, 1}, {102, 3, 1}, {102, 5, 1},
                 {99, 2, 1 - (1 - 99)}, {99, 3, 1 - (1 - 99)}, {99, 5, 1 - (1 - 99)}};
    for (const auto& c : cases) {
        LongWordBoard longWord(c.wordLength);
        GameBoard& board = *longWord.position->board;
        const std::vector<Course> found = LengthOrderedMoves(board);
        ASSERT_EQ(found.size(), 4u);
        const std::vector<double> scores = EngineEfficiencies(board, found, {}, c.depth);

        EXPECT_EQ(scores, TreeEfficiencies(board, found, {}, c.depth))
            << c.wordLength << " letters, depth " << c.depth;
        const auto yaAtX = std::find_if(found.begin(), found.end(), [](const Course& move) {
            return move.row == 2 && move.col == 8 && move.letter == Cp("Я")[0];
        });
        ASSERT_NE(yaAtX, found.end());
        EXPECT_EQ(scores[static_cast<size_t>(yaAtX - found.begin())], c.yaAtX)
            << c.wordLength << " letters, depth " << c.depth;
    }
}
