// The look-ahead's memory of searched positions: a position is its grid and its set of
// excluded words, whatever the order in which they were excluded.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/reply_cache.h"

TEST(ReplyCache, APositionIsItsGridAndItsSetOfExcludedWords)
{
    Dictionary dict;
    AddWords(dict, {"ДА", "АД", "Я", "ЯД"});
    TestBoard position(dict, {"...", ".А.", "..."});
    GameBoard& board = *position.board;
    Symbol* da = dict.FindWord(Cp("ДА"));
    Symbol* ad = dict.FindWord(Cp("АД"));
    ReplyCache cache;

    const auto fresh = [&] {
        std::vector<Course> moves;
        board.FindLongestMoves(&moves, 11);
        return MoveTexts(moves, board.grid);
    };
    const auto cached = [&] { return MoveTexts(cache.LongestMoves(board, 11), board.grid); };

    board.excluded = {da, ad};
    const auto withoutBoth = fresh();
    EXPECT_EQ(cached(), withoutBoth);

    board.excluded = {ad, da};   // the same set in another order
    EXPECT_EQ(cached(), withoutBoth);

    board.excluded = {da};       // the same grid, another set
    EXPECT_NE(fresh(), withoutBoth);
    EXPECT_EQ(cached(), fresh());

    board.grid[1][1] = Cp("Я")[0];   // another grid
    EXPECT_EQ(cached(), fresh());

    cache.Clear();
    EXPECT_EQ(cached(), fresh());
}

// A search asked for enough letters stops at the first move that long; the length it gives is
// kept as a least, and a question that needs more searches again.
TEST(ReplyCache, ALengthFromASearchStoppedShortIsNotTakenAsTheLongest)
{
    Dictionary dict;
    AddWords(dict, {"Я", "КОТ"});
    TestBoard position(dict, {"...", "...", "КО."});
    ReplyCache cache;

    EXPECT_EQ(cache.LongestMoveLength(*position.board, 1), 1u);   // Я at (2, 1) comes first
    EXPECT_EQ(cache.LongestMoveLength(*position.board, 2), 3u);
    EXPECT_EQ(cache.LongestMoveLength(*position.board, SIZE_MAX), 3u);
}
