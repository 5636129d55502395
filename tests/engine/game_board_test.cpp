/*
 * Tests GameBoard's grid handling on a TestBoard fixture built over a Dictionary. Reset lays a
 * border ring around an empty inside, ReadCells copies the controls' texts into the grid, and
 * SetCandidates and ClearCandidates mark and clear the empty cells beside letters. SetExcluded and
 * ApplyCourse grow the list of excluded dictionary end nodes, and GameBoardState saves and
 * restores the grid and that list. Rows are compared as UTF-8 with the ring included, so a board n
 * cells a side gives rows of n + 2 characters.
 */
#include "engine/game_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// Every grid row, ring included, as UTF-8.
Texts GridRows(const GameBoard& board) {
    Texts rows;
    for (int r = 0; r < board.fullBoardSize; ++r) {
        // Each grid row is fullBoardSize Windows-1251 bytes, which are converted to UTF-8 here so
        // that failures print readably.
        rows.push_back(Cp1251ToUtf8(std::string(board.grid[r], static_cast<size_t>(board.fullBoardSize))));
    }
    return rows;
}

TEST(GameBoard, ResetGivesBorderRingEmptyInsideAndNoExclusions) {
    Dictionary dict;
    AddWords(dict, {"КОТ"});
    TestBoard test(dict, {"КОТ  ", "  *  ", "#    ", "     ", "    Я"});
    test.board->SetExcluded({Cp("КОТ")});

    // Reset runs after exclusions and letters are set, so it is shown to drop both; the "#" and
    // "*" read inside the board become blank too.
    test.board->Reset();

    EXPECT_EQ(test.board->boardSize, 5);
    // The ring adds one cell on each side: 5 + 2 = 7.
    EXPECT_EQ(test.board->fullBoardSize, 7);
    EXPECT_EQ(GridRows(*test.board),
              (Texts{"#######", "#     #", "#     #", "#     #", "#     #", "#     #", "#######"}));
    EXPECT_TRUE(test.board->excluded.empty());
}

TEST(GameBoard, ReadCellsTakesTheFirstByteOfEveryNonBlankText) {
    struct Case {
        std::string text;   // UTF-8 text of the control at (1, 1)
        char code;
    };
    // A blank-only text gives an empty cell, and so does a leading blank (" К"). Otherwise only
    // the first byte counts, so "*Я" is a candidate and lower-case к keeps its own byte.
    const std::vector<Case> cases = {
        {"", EmptyCell},         {"   ", EmptyCell},     {"\t\r\n", EmptyCell}, {"К", Cp("К")[0]},
        {"КОТ", Cp("К")[0]},     {" К", EmptyCell},      {"*", CandidateCell},  {"#", BorderCell},
        {"к", Cp("к")[0]},       {"*Я", CandidateCell},
    };
    Dictionary dict;
    TestBoard test(dict, {"   ", "   ", "   "});
    for (const Case& c : cases) {
        test.Cell(1, 1).text = Cp(c.text);
        test.board->ReadCells();
        EXPECT_EQ(test.board->grid[1][1], c.code) << "text \"" << c.text << "\"";
    }
}

TEST(GameBoard, RingControlsNeverChangeTheBorder) {
    Dictionary dict;
    TestBoard test(dict, {"   ", " А ", "   "});
    // Row 0 and column 4 lie in the ring of this 3-sided board, so whatever their controls hold,
    // ReadCells leaves the "#" there.
    test.Cell(0, 2).text = Cp("Д");
    test.Cell(2, 4).text = "*";
    test.Cell(4, 4).text = "";
    test.board->ReadCells();
    EXPECT_EQ(GridRows(*test.board), (Texts{"#####", "#   #", "# А #", "#   #", "#####"}));
}

TEST(GameBoard, SetCandidatesMarksEmptyNeighboursOfLettersOnly) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
        Texts after;   // inner rows after SetCandidates
    };
    // Only cells straight above, below, left or right of a letter become candidates; diagonal
    // cells, "#" and "*" cells do not. In LettersAtTheEdges this leaves the centre blank.
    const std::vector<Case> cases = {
        {"OneLetterInTheMiddle", {"   ", " А ", "   "}, {" * ", "*А*", " * "}},
        {"BorderAndCandidateAreNoLetters", {"#  ", "   ", "  *"}, {"#  ", "   ", "  *"}},
        {"LettersAtTheEdges", {"К  ", "   ", "  Т"}, {"К* ", "* *", " *Т"}},
        {"FullBoardHasNoCandidate", {"ДОМ", "ОКО", "МОД"}, {"ДОМ", "ОКО", "МОД"}},
    };
    Dictionary dict;
    for (const Case& c : cases) {
        TestBoard test(dict, c.rows);
        test.board->SetCandidates();
        Texts expected{"#####"};
        for (const std::string& row : c.after) {
            expected.push_back("#" + row + "#");
        }
        expected.push_back("#####");
        EXPECT_EQ(GridRows(*test.board), expected) << c.name;
    }
}

TEST(GameBoard, ClearCandidatesEmptiesEveryCandidateButTheControlKeepsItsText) {
    Dictionary dict;
    TestBoard test(dict, {"  *", " А ", "   "});
    test.board->SetCandidates();
    // The "*" read from the control at (1, 3) is cleared along with the marked ones, yet its text
    // survives, so the next ReadCells brings it back.
    test.board->ClearCandidates();
    EXPECT_EQ(GridRows(*test.board), (Texts{"#####", "#   #", "# А #", "#   #", "#####"}));
    EXPECT_EQ(test.Cell(1, 3).text, "*");
    test.board->ReadCells();
    EXPECT_EQ(test.board->grid[1][3], CandidateCell);
}

TEST(GameBoard, SetExcludedAppendsEndNodesOfKnownWordsEveryCall) {
    Dictionary dict;
    AddWords(dict, {"КОТ", "КОТЫ", "ДОМ"});
    TestBoard test(dict, {"   ", "   ", "   "});
    Symbol* kot = dict.FindWord(Cp("КОТ"));
    Symbol* dom = dict.FindWord(Cp("ДОМ"));

    test.board->SetExcluded({Cp("КОТ"), "XYZ", Cp("КО"), Cp("ДОМ")});
    // The set's order: ДОМ (0xC4) before КОТ (0xCA); XYZ and the prefix КО are skipped.
    EXPECT_EQ(test.board->excluded, (std::vector<Symbol*>{dom, kot}));

    // A second call appends again without removing duplicates, so КОТ is listed twice.
    test.board->SetExcluded({Cp("КОТ")});
    EXPECT_EQ(test.board->excluded, (std::vector<Symbol*>{dom, kot, kot}));
}

TEST(GameBoard, ApplyCoursePlaysOnlyADictionaryWord) {
    Dictionary dict;
    AddWords(dict, {"ДА"});
    TestBoard test(dict, {"   ", " А ", "   "});
    const char d = Cp("Д")[0];

    // Course takes the row, column, new letter and path. A path that spells no word changes
    // neither the grid nor the exclusions.
    test.board->ApplyCourse(Course(2, 1, Cp("Я")[0], {{2, 1}, {2, 2}}));   // ЯА: not a word
    EXPECT_EQ(GridRows(*test.board), (Texts{"#####", "#   #", "# А #", "#   #", "#####"}));
    EXPECT_TRUE(test.board->excluded.empty());

    test.board->ApplyCourse(Course(2, 1, d, {{2, 1}, {2, 2}}));
    EXPECT_EQ(GridRows(*test.board), (Texts{"#####", "#   #", "#ДА #", "#   #", "#####"}));
    EXPECT_EQ(test.board->excluded, (std::vector<Symbol*>{dict.FindWord(Cp("ДА"))}));

    // Once played, the same word elsewhere still plays, and is excluded once more.
    test.board->ApplyCourse(Course(1, 2, d, {{1, 2}, {2, 2}}));
    EXPECT_EQ(test.board->grid[1][2], d);
    EXPECT_EQ(test.board->excluded.size(), 2u);
}

TEST(GameBoardState, RestoreGivesBackTheSavedGridAndExclusions) {
    Dictionary dict;
    AddWords(dict, {"ДА", "АД", "КОТ"});
    TestBoard test(dict, {"   ", " А ", "   "});
    test.board->SetExcluded({Cp("КОТ")});
    const Texts rows = GridRows(*test.board);
    const std::vector<Symbol*> excluded = test.board->excluded;

    GameBoardState state;
    state.Save(*test.board);
    test.board->ApplyCourse(Course(2, 1, Cp("Д")[0], {{2, 1}, {2, 2}}));
    test.board->ApplyCourse(Course(2, 3, Cp("Д")[0], {{2, 2}, {2, 3}}));
    test.board->SetCandidates();
    // These checks make sure the two moves and the candidates really changed the board, so that
    // the restore check below means something.
    ASSERT_NE(GridRows(*test.board), rows);
    ASSERT_EQ(test.board->excluded.size(), 3u);

    state.RestoreTo(*test.board);
    EXPECT_EQ(GridRows(*test.board), rows);
    EXPECT_EQ(test.board->excluded, excluded);

    // A state is saved afresh each time, not appended to.
    state.Save(*test.board);
    // 25 is the 5 by 5 grid of a 3-sided board, ring included.
    EXPECT_EQ(state.gridChars.size(), 25u);
}

}  // namespace
