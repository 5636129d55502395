/*
 * Checks GameBoard::FindMoves against fixed lists of moves, written as text by MoveTexts, in the
 * exact order in which the search walks the board. Each SearchCase builds a dictionary from UTF-8
 * words, which Cp turns into the engine's bytes, a TestBoard from its rows, and an excluded set.
 * It then compares the moves found and checks two things about the search: it leaves no candidate
 * cell in the grid, and it leaves the excluded nodes as they were. The standalone tests cover
 * appending to a non-empty output, a typed candidate cell, the border ring and a full 16 × 16
 * board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "board_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// The twelve moves of a 3 × 3 board whose only letter is А in the middle, dictionary Я, АД, ДА, БАК.
const Texts TwelveMoves = {
    "ДА Д(1,2) (1,2)(2,2)", "Я Я(1,2) (1,2)",       "ДА Д(2,1) (2,1)(2,2)",
    "Я Я(2,1) (2,1)",       "АД Д(2,1) (2,2)(2,1)", "АД Д(2,3) (2,2)(2,3)",
    "АД Д(1,2) (2,2)(1,2)", "АД Д(3,2) (2,2)(3,2)", "ДА Д(2,3) (2,3)(2,2)",
    "Я Я(2,3) (2,3)",       "ДА Д(3,2) (3,2)(2,2)", "Я Я(3,2) (3,2)",
};

// The moves of TwelveMoves at the given 1-based positions.
Texts TwelveMovesAt(std::initializer_list<int> positions) {
    Texts moves;
    for (int position : positions) {
        // Positions run from 1 to 12. For example, {2, 4} picks the first two Я moves, "Я Я(1,2)"
        // and "Я Я(2,1)".
        moves.push_back(TwelveMoves[static_cast<size_t>(position - 1)]);
    }
    return moves;
}

// The inner rows of the grid as UTF-8.
Texts InnerRows(const GameBoard& board) {
    Texts rows;
    for (int r = 1; r <= board.boardSize; ++r) {
        // grid[r] + 1 skips the ring cell on the left, and taking boardSize bytes stops before the
        // ring cell on the right, so only the playing cells are compared.
        rows.push_back(Cp1251ToUtf8(std::string(board.grid[r] + 1, static_cast<size_t>(board.boardSize))));
    }
    return rows;
}

// One row of the parameter table. words and excluded are UTF-8 and go through Cp, rows go to
// TestBoard as they stand, and expected holds the move texts in walk order.
struct SearchCase {
    const char* name;
    std::vector<std::string_view> words;
    std::vector<std::string_view> rows;
    std::vector<std::string_view> excluded;
    Texts expected;

    // Lets gtest show a failing parameter by its name instead of dumping the struct.
    friend void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }
};

class MoveSearchTest : public testing::TestWithParam<SearchCase> {};

TEST_P(MoveSearchTest, FindsExactlyTheseMovesInWalkOrder) {
    const SearchCase& c = GetParam();
    Dictionary dict;
    for (std::string_view word : c.words) {
        dict.AddWord(Cp(word));
    }
    TestBoard test(dict, c.rows);
    std::set<std::string> excluded;
    for (std::string_view word : c.excluded) {
        excluded.insert(Cp(word));
    }
    test.board->SetExcluded(excluded);
    // The excluded node pointers are copied before the search, so the check at the end shows that
    // the search left the list unchanged.
    const std::vector<Symbol*> excludedNodes = test.board->excluded;
    // A typed "*" cell is a candidate before the search and is expected to be empty afterwards.
    // The snapshot therefore swaps every CandidateCell for EmptyCell, while letters, borders and
    // empty cells must come back unchanged.
    std::vector<char> gridAfter = test.board->grid.bytes();   // what the search must leave
    std::replace(gridAfter.begin(), gridAfter.end(), CandidateCell, EmptyCell);

    const std::vector<Course> moves = test.FindMoves();

    EXPECT_EQ(MoveTexts(moves, test.board->grid), c.expected);
    // FindMoves leaves every move unrated, at NoEfficiency.
    for (const Course& move : moves) {
        EXPECT_EQ(move.efficiency, NoEfficiency);
    }
    EXPECT_EQ(test.board->grid.bytes(), gridAfter) << "the search must leave no candidate behind";
    EXPECT_EQ(test.board->excluded, excludedNodes);
}

// Each instance is named by the lambda at the end. The shorter lists are TwelveMoves less what the
// case removes. Excluding ДА drops positions 1, 3, 9 and 11, the four ДА moves. A border typed at
// (2, 1) drops positions 3, 4 and 5, the moves that add a letter there. ДАД would need two added Д
// cells, so it adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Positions, MoveSearchTest,
    testing::Values(
        SearchCase{"TwelveMoves", {"Я", "АД", "ДА", "БАК"}, {"   ", " А ", "   "}, {}, TwelveMoves},
        SearchCase{"ExcludedWordIsNeverProduced", {"Я", "АД", "ДА", "БАК"}, {"   ", " А ", "   "}, {"ДА"},
                   TwelveMovesAt({2, 4, 5, 6, 7, 8, 10, 12})},
        SearchCase{"WordNeedingTwoNewLettersIsNeverFound", {"Я", "АД", "ДА", "БАК", "ДАД"},
                   {"   ", " А ", "   "}, {}, TwelveMoves},
        SearchCase{"TypedBorderIsNeverEntered", {"Я", "АД", "ДА", "БАК"}, {"   ", "#А ", "   "}, {},
                   TwelveMovesAt({1, 2, 6, 7, 8, 9, 10, 11, 12})},
        SearchCase{"LongerWordBeforeItsPrefixAlongOnePath", {"ДА", "ДАР"}, {"   ", " АР", "   "}, {},
                   {"ДАР Д(1,2) (1,2)(2,2)(2,3)", "ДА Д(1,2) (1,2)(2,2)", "ДАР Д(2,1) (2,1)(2,2)(2,3)",
                    "ДА Д(2,1) (2,1)(2,2)", "ДАР Д(3,2) (3,2)(2,2)(2,3)", "ДА Д(3,2) (3,2)(2,2)"}},
        SearchCase{"PalindromeAlongBothDirections", {"АДА"}, {"А А", "   ", "   "}, {},
                   {"АДА Д(1,2) (1,1)(1,2)(1,3)", "АДА Д(1,2) (1,3)(1,2)(1,1)"}},
        SearchCase{"TypedCandidateTakesEveryOneLetterWord", {"Я", "ОН", "А"}, {"   ", " * ", "   "}, {},
                   {"Я Я(2,2) (2,2)", "А А(2,2) (2,2)"}},
        // Any byte is a letter of a word, the cell codes too: only the added cell can hold
        // them. The empty word is never a move.
        SearchCase{"CellCodesInWordsAndTheEmptyWord", {"", "А#", "*А"}, {"   ", " А ", "   "}, {},
                   {"*А *(1,2) (1,2)(2,2)", "*А *(2,1) (2,1)(2,2)", "А# #(2,1) (2,2)(2,1)",
                    "А# #(2,3) (2,2)(2,3)", "А# #(1,2) (2,2)(1,2)", "А# #(3,2) (2,2)(3,2)",
                    "*А *(2,3) (2,3)(2,2)", "*А *(3,2) (3,2)(2,2)"}},
        SearchCase{"EmptyBoardNoMoves", {"Я", "ДА"}, {"   ", "   ", "   "}, {}, {}},
        SearchCase{"EmptyTreeNoMoves", {}, {"   ", " А ", "   "}, {}, {}},
        SearchCase{"WordsFromLettersAloneAreNoMoves", {"ДА", "ДАР"}, {"ДА ", "   ", "   "}, {},
                   {"ДАР Р(1,3) (1,1)(1,2)(1,3)", "ДАР Р(2,2) (1,1)(1,2)(2,2)", "ДА А(2,1) (1,1)(2,1)",
                    "ДА Д(1,3) (1,3)(1,2)", "ДА Д(2,2) (2,2)(1,2)"}},
        SearchCase{"ExclusionCoversOnlyItsOwnNode", {"ДА", "ДАР"}, {"   ", " АР", "   "}, {"ДА"},
                   {"ДАР Д(1,2) (1,2)(2,2)(2,3)", "ДАР Д(2,1) (2,1)(2,2)(2,3)", "ДАР Д(3,2) (3,2)(2,2)(2,3)"}}),
    [](const testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

// The typed "*" reads as a candidate cell and takes Я at (2, 2). After the search the grid cell is
// empty, while the control's text still holds "*".
TEST(MoveSearch, TypedCandidateIsEmptyAfterwardsButStillShownByItsControl) {
    Dictionary dict;
    AddWords(dict, {"Я"});
    TestBoard test(dict, {"   ", " * ", "   "});
    test.FindMoves();
    EXPECT_EQ(InnerRows(*test.board), (Texts{"   ", "   ", "   "}));
    EXPECT_EQ(test.Cell(2, 2).text, "*");
}

TEST(MoveSearch, AppendsAfterWhatTheOutputHeld) {
    Dictionary dict;
    AddWords(dict, {"Я", "АД", "ДА", "БАК"});
    TestBoard test(dict, {"   ", " А ", "   "});
    // Course takes row, column, added letter and path. This one lies outside a 3 × 3 board, so it
    // can only be the entry that was in the output beforehand.
    const Course earlier(7, 7, 'x', {{7, 7}});
    std::vector<Course> output{earlier};

    test.board->FindMoves(&output);

    // The one earlier entry plus the twelve moves found: FindMoves appends and does not clear.
    ASSERT_EQ(output.size(), 13u);
    EXPECT_EQ(output[0].row, 7);
    EXPECT_EQ(output[0].path, earlier.path);
    const std::vector<Course> found(output.begin() + 1, output.end());
    EXPECT_EQ(MoveTexts(found, test.board->grid), TwelveMoves);
}

TEST(MoveSearch, RingReadsAsBorderWhateverItHolds) {
    Dictionary dict;
    // With ДДА and АДД in the dictionary, a ring cell read as Д next to (1, 2) or (2, 1) would
    // give extra moves. An unchanged TwelveMoves therefore shows that the ring never counts.
    AddWords(dict, {"Я", "АД", "ДА", "БАК", "ДДА", "АДД"});
    TestBoard test(dict, {"   ", " А ", "   "});
    for (int i = 0; i < 5; ++i) {   // every ring control shows a letter or "*"
        test.Cell(0, i).text = Cp("Д");
        test.Cell(4, i).text = "*";
        test.Cell(i, 0).text = Cp("Д");
        test.Cell(i, 4).text = "*";
    }
    // Read takes the controls into the grid, and the ring still becomes BorderCell whatever its
    // controls show.
    test.Read();
    EXPECT_EQ(test.board->grid[0][2], BorderCell);

    // Even a letter put straight into the ring grid is never entered or taken as a neighbour.
    test.board->grid[0][2] = Cp("Д")[0];
    // A candidate code planted in the right-hand ring column, next to (2, 3), must not be taken as
    // a cell to add a letter to.
    test.board->grid[2][4] = CandidateCell;
    EXPECT_EQ(MoveTexts(test.FindMoves(), test.board->grid), TwelveMoves);
}

// Only (8, 8) is empty, so it is the only candidate and every move adds its letter there. ААБ must
// put Б in the hole as its last letter: the hole has 4 neighbours, each with 3 further neighbours
// off the hole, which gives 4 × 3 = 12 paths. ААА gets 12 paths with the hole last, 12 with it
// first, and 12 with it in the middle, one for each ordered pair of distinct neighbours (4 × 3).
TEST(MoveSearch, SixteenBySixteenBoardFullOfOneLetter) {
    Dictionary dict;
    AddWords(dict, {"ААА", "ААБ"});
    std::vector<std::string_view> rows(16, "АААААААААААААААА");
    TestBoard test(dict, rows);
    test.board->grid[8][8] = EmptyCell;   // one hole in the middle

    const std::vector<Course> moves = test.FindMoves();

    // ААБ only ends in the hole; ААА through the hole: as first, middle or last letter.
    int aab = 0;
    int aaa = 0;
    for (const Course& move : moves) {
        EXPECT_EQ(move.row, 8);
        EXPECT_EQ(move.col, 8);
        const std::string word = Cp1251ToUtf8(CourseWord(move, test.board->grid));
        aab += word == "ААБ";
        aaa += word == "ААА";
    }
    EXPECT_EQ(aab, 12);   // every two-cell straight or bent approach into the hole
    EXPECT_EQ(aaa, 12 + 12 + 12);
    EXPECT_EQ(static_cast<int>(moves.size()), aab + aaa);
}

}  // namespace
