// Words as long as the largest board allows: a path through every cell of a 16 × 16 board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/reply_cache.h"

namespace {

constexpr int Side = 16;

// The cell of step j of a snake through the board: row 1 left to right, row 2 right to left, ...
PathCell SnakeCell(int j)
{
    const int row = j / Side + 1;
    const int along = j % Side;
    return {row, row % 2 == 1 ? along + 1 : Side - along};
}

// Every byte that the board takes as a letter.
std::string LetterBytes()
{
    std::string letters;
    for (int byte = 0; byte < 256; ++byte) {
        const char letter = static_cast<char>(byte);
        if (letter != EmptyCell && letter != BorderCell && letter != CandidateCell)
            letters += letter;
    }
    return letters;
}

// A move in short: its length, added letter code and cell.
std::vector<std::string> Summaries(const std::vector<Course>& moves)
{
    std::vector<std::string> summaries;
    for (const Course& move : moves) {
        summaries.push_back(std::to_string(move.path.size()) + " letter " +
                            std::to_string(static_cast<unsigned char>(move.letter)) + " at " +
                            std::to_string(move.row) + "," + std::to_string(move.col));
    }
    return summaries;
}

// The snake's cells hold letters, its last cell (16, 1) is the only empty one. Eleven words of
// 255 letters run from (1, 2) along the snake into the hole, found first; one word of 256
// letters runs from the hole back along the whole snake, found last, and is the longest move.
struct SnakeBoard {
    SnakeBoard()
    {
        const std::string letters = LetterBytes();
        const auto letterAt = [&](int j) { return letters[static_cast<size_t>(j) % letters.size()]; };
        std::string alongSnake;   // the letters of steps 1 to 254
        for (int j = 1; j <= 254; ++j)
            alongSnake += letterAt(j);
        for (int k = 0; k < 11; ++k)
            dict.AddWord(alongSnake + letters[static_cast<size_t>(100 + k)]);
        std::string backwards(1, letters[50]);
        for (int j = 254; j >= 0; --j)
            backwards += letterAt(j);
        dict.AddWord(backwards);

        for (int j = 0; j < 255; ++j) {
            const auto [row, col] = SnakeCell(j);
            board.grid[row][col] = letterAt(j);
        }
    }

    Dictionary dict;
    TestBoard test{dict, std::vector<std::string_view>(Side, "................")};
    GameBoard& board = *test.board;
};

}  // namespace

TEST(LongWords, AWordThroughEveryCellIsTheLongestMoveAlsoWhenFoundLast)
{
    SnakeBoard snake;
    GameBoard& board = snake.board;

    std::vector<Course> every;
    board.FindMoves(&every);
    ASSERT_EQ(every.size(), 12u);
    EXPECT_EQ(every.back().path.size(), 256u);
    std::stable_sort(every.begin(), every.end());
    every.resize(11);

    std::vector<Course> longest;
    board.FindLongestMoves(&longest, 11);
    EXPECT_EQ(Summaries(longest), Summaries(every));
}

// The look-ahead remembers a position's moves packed into bytes: a path of 256 cells and added
// letters of any byte come back whole, searched or remembered.
TEST(LongWords, TheRepliesOfAPositionComeBackWholeFromMemory)
{
    SnakeBoard snake;
    GameBoard& board = snake.board;
    std::vector<Course> longest;
    board.FindLongestMoves(&longest, 11);
    ASSERT_EQ(longest.front().path.size(), 256u);

    ReplyCache cache;
    for (const char* when : {"searched", "remembered"}) {
        const std::vector<Course> replies = cache.LongestMoves(board, 11);
        EXPECT_EQ(Summaries(replies), Summaries(longest)) << when;
        ASSERT_EQ(replies.size(), longest.size()) << when;
        for (size_t i = 0; i < replies.size(); ++i) {
            EXPECT_EQ(replies[i].path, longest[i].path) << when << ", move " << i;
            EXPECT_EQ(replies[i].efficiency, NoEfficiency) << when << ", move " << i;
        }
    }
}
