/*
 * Checks the Course move type: what its constructor leaves unset, the order that operator< and
 * SortCourses give, that equal moves keep their input order, and how CourseWord reads a move's
 * word off the grid. The ordering puts higher efficiency first and then the longer path. When
 * either side has no efficiency, which includes an efficiency of -100, only path lengths are
 * compared. MoveOf builds moves whose row serves as an id. IdsOf reads those ids back to show
 * where each move went after a sort, and ShapesOf reduces a list to the efficiency and length
 * pairs that the ordering looks at.
 */
#include "engine/course.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "board_fixture.h"

namespace {

// A move with a path of the given length; its row tells the moves apart.
Course MoveOf(int id, size_t length, double efficiency = NoEfficiency) {
    // Every path cell is {id, 1}, so only the path's size takes part in the ordering, and the row
    // doubles as the id that IdsOf reports.
    Course move(id, 1, 'x', std::vector<PathCell>(length, PathCell{id, 1}));
    move.efficiency = efficiency;
    return move;
}

using Shape = std::pair<double, size_t>;   // efficiency, path length

std::vector<Shape> ShapesOf(const std::vector<Course>& moves) {
    std::vector<Shape> shapes;
    for (const Course& move : moves) {
        shapes.emplace_back(move.efficiency, move.path.size());
    }
    return shapes;
}

std::vector<int> IdsOf(const std::vector<Course>& moves) {
    std::vector<int> ids;
    for (const Course& move : moves) {
        ids.push_back(move.row);
    }
    return ids;
}

TEST(Course, ConstructorSetsTheFieldsWithoutEfficiency) {
    const Course move(2, 3, 'q', {{2, 2}, {2, 3}});
    EXPECT_EQ(move.row, 2);
    EXPECT_EQ(move.col, 3);
    EXPECT_EQ(move.letter, 'q');
    EXPECT_EQ(move.path, (std::vector<PathCell>{{2, 2}, {2, 3}}));
    EXPECT_EQ(move.efficiency, NoEfficiency);

    const Course empty;
    EXPECT_TRUE(empty.path.empty());
    EXPECT_EQ(empty.efficiency, NoEfficiency);
}

TEST(SortCourses, OrdersByEfficiencyThenPathLength) {
    struct Case {
        const char* name;
        std::vector<Shape> input;
        std::vector<Shape> sorted;
    };
    const double none = NoEfficiency;
    // In EfficiencyFirst, 3 leads and the two moves at 2 are split by length, 5 before 4.
    // NegativeAfterZero shows that -1 is a computed efficiency: 0 wins despite its shorter path.
    const std::vector<Case> cases = {
        {"LongestFirstWithoutEfficiency", {{none, 3}, {none, 5}, {none, 4}}, {{none, 5}, {none, 4}, {none, 3}}},
        {"EfficiencyFirst", {{2, 4}, {3, 3}, {2, 5}}, {{3, 3}, {2, 5}, {2, 4}}},
        {"NegativeAfterZero", {{-1, 6}, {0, 2}}, {{0, 2}, {-1, 6}}},
        {"EmptyList", {}, {}},
        {"OneMove", {{none, 2}}, {{none, 2}}},
    };
    for (const Case& c : cases) {
        std::vector<Course> moves;
        for (const auto& [efficiency, length] : c.input) {
            moves.push_back(MoveOf(0, length, efficiency));
        }
        SortCourses(moves);
        EXPECT_EQ(ShapesOf(moves), c.sorted) << c.name;
    }
}

TEST(CourseOrder, MissingEfficiencyOnEitherSideComparesPathLengthsOnly) {
    const Course noneShort = MoveOf(1, 2);
    const Course computedLong = MoveOf(2, 5, 9);
    const Course computedShortHigh = MoveOf(3, 2, 50);
    const Course minusHundred = MoveOf(4, 3, -100.0);

    // Efficiency 9 against a missing one falls back to lengths, 5 against 2, so the longer move
    // comes first.
    EXPECT_TRUE(computedLong < noneShort);
    EXPECT_FALSE(noneShort < computedLong);
    EXPECT_FALSE(computedShortHigh < noneShort);   // equal lengths: neither comes first
    EXPECT_FALSE(noneShort < computedShortHigh);
    EXPECT_TRUE(minusHundred < computedShortHigh);   // -100 counts as not computed
    // Both sides are computed, so 50 beats 9 even though its path is shorter.
    EXPECT_TRUE(computedShortHigh < computedLong);
}

TEST(SortCourses, EqualMovesKeepTheOrderTheSearchGaveThem) {
    // Lengths are 2, 3, 2, 3, 2: the two length-3 moves come first in their input order (2, 4),
    // then 1, 3 and 5, so the sort is stable.
    std::vector<Course> moves = {MoveOf(1, 2), MoveOf(2, 3), MoveOf(3, 2), MoveOf(4, 3), MoveOf(5, 2)};
    SortCourses(moves);
    EXPECT_EQ(IdsOf(moves), (std::vector<int>{2, 4, 1, 3, 5}));

    // The three moves at efficiency 4 keep their order 1, 2, 4, and id 3 goes last at efficiency 1
    // despite its longer path.
    std::vector<Course> scored = {MoveOf(1, 2, 4), MoveOf(2, 2, 4), MoveOf(3, 3, 1), MoveOf(4, 2, 4)};
    SortCourses(scored);
    EXPECT_EQ(IdsOf(scored), (std::vector<int>{1, 2, 4, 3}));
}

// Computed efficiencies of exactly -100 mixed with others make the order circular
// (a -100 move of length 2 < a move of 5 at length 1 < a move of 1 at length 3 < the first).
TEST(SortCourses, MixedMissingAndComputedEfficienciesKeepEveryMoveOnce) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> lengths(1, 8);
    std::uniform_int_distribution<int> efficiencies(-4, 6);
    for (int round = 0; round < 50; ++round) {
        // These three moves form the cycle described above, so every round holds a comparison that
        // is not transitive.
        std::vector<Course> moves = {MoveOf(0, 2, NoEfficiency), MoveOf(1, 1, 5), MoveOf(2, 3, 1)};
        for (int id = 3; id < 200; ++id) {
            const int pick = efficiencies(random);
            // A roll of -4 stands for a missing efficiency, about one move in eleven.
            moves.push_back(MoveOf(id, static_cast<size_t>(lengths(random)), pick == -4 ? NoEfficiency : pick));
        }
        std::shuffle(moves.begin(), moves.end(), random);
        const std::vector<int> before = IdsOf(moves);

        SortCourses(moves);

        const std::vector<int> after = IdsOf(moves);
        // Even with a circular comparison, the sort must neither drop nor duplicate a move.
        EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), after.begin(), after.end()));
        EXPECT_TRUE(std::is_sorted(moves.begin(), moves.end(), [](const Course& a, const Course& b) {
            return a.path.size() > b.path.size();
        })) << "a mixed list is ordered by path length";
    }
}

TEST(CourseWord, ReadsTheGridAlongThePathWithTheMoveLetterInTheAddedCell) {
    Dictionary dict;
    TestBoard test(dict, {"   ", " АР", "   "});
    Grid& grid = test.board->grid;
    // Path cells count from 1: (2, 2) and (2, 3) hold А and Р of the middle row, and (1, 2) is the
    // move's own cell, which grid[1][2] overwrites below.
    const Course dar(1, 2, Cp("Д")[0], {{1, 2}, {2, 2}, {2, 3}});

    // Whatever the added cell holds, whether empty, a candidate or another letter, the word takes
    // the move's letter there.
    for (const char added : {EmptyCell, CandidateCell, Cp("Ж")[0]}) {
        grid[1][2] = added;
        EXPECT_EQ(CourseWord(dar, grid), Cp("ДАР"));
    }
    const Course oneLetter(2, 2, Cp("Я")[0], {{2, 2}});
    EXPECT_EQ(CourseWord(oneLetter, grid), Cp("Я"));
    // A default Course has an empty path and reads as the empty word.
    EXPECT_EQ(CourseWord(Course(), grid), "");
}

}  // namespace
