// The look-ahead over all found moves, on a window stand-in.
#include <gtest/gtest.h>

#include <functional>

#include "board_fixture.h"
#include "engine/efficiency.h"
#include "fake_efficiency_host.h"

namespace {

// A position and its found moves, sorted by length as the search hands them over.
struct LookAhead {
    LookAhead(std::initializer_list<std::string_view> words, std::vector<std::string_view> rows,
              std::initializer_list<std::string_view> exclusions = {})
        : position(dict, rows)
    {
        AddWords(dict, words);
        for (std::string_view word : exclusions)
            host.excludeItems.push_back(Cp(word));
        position.board->SetExcluded({host.excludeItems.begin(), host.excludeItems.end()});
        found = position.FindMoves();
        SortCourses(found);
    }

    EfficiencyOutcome Run(const std::string& depth)
    {
        host.depthText = depth;
        return CalcEfficiency(found, *position.board, host);
    }

    // Runs action at the given pump (counted from 1) of the top-level move with index move.
    void AtPump(int move, int pump, std::function<void(FakeEfficiencyHost&)> action)
    {
        host.onPump = [=](FakeEfficiencyHost& h) {
            if (h.position == move && h.pumpsAtPosition == pump)
                action(h);
        };
    }

    std::string Word(const Course& move) const { return Cp1251ToUtf8(CourseWord(move, position.board->grid)); }

    std::vector<double> Efficiencies() const
    {
        std::vector<double> values;
        for (const Course& move : found)
            values.push_back(move.efficiency);
        return values;
    }

    Dictionary dict;
    TestBoard position;
    FakeEfficiencyHost host;
    std::vector<Course> found;
};

// Five one-letter words around one letter: 20 moves, each of length 1. A move scored with
// depth 0 is worth 1; one level deep 1 - 1 = 0; two levels 1 - (1 - 1) = 1; three 0 again.
LookAhead TwentyMoves()
{
    return LookAhead({"А", "Б", "В", "Г", "Е"}, {".....", ".....", "..О..", ".....", "....."});
}

std::vector<double> FirstTwelveAndTheRest(double first, double rest)
{
    std::vector<double> values(20, rest);
    std::fill(values.begin(), values.begin() + DeepMoveLimit, first);
    return values;
}

}  // namespace

TEST(CalcEfficiency, DepthOneIsTheLengthMinusTheLongestReply)
{
    // ДАР leaves ДА (2) as the longest reply; ДА leaves ДАР (3); Я leaves ДАР.
    LookAhead run({"ДАР", "ДА", "Я"}, {"...", ".АР", "..."});
    ASSERT_EQ(run.found.size(), 11u);

    EXPECT_EQ(run.Run("1"), EfficiencyOutcome::Listed);

    for (const Course& move : run.found) {
        const std::string word = run.Word(move);
        const double expected = word == "ДАР" ? 3 - 2 : word == "ДА" ? 2 - 3 : 1 - 3;
        EXPECT_EQ(move.efficiency, expected) << word << " at " << move.row << "," << move.col;
    }
    EXPECT_EQ(run.host.listings, 1);
}

TEST(CalcEfficiency, AMoveWithoutAnyReplyIsWorthItsLengthAtEveryDepth)
{
    // КОТ with the Т right of the О or below it; after either, КОТ is played and nothing is left.
    for (const char* depth : {"0", "1", "3", "5"}) {
        LookAhead run({"КОТ"}, {"КО.", "...", "..."});
        ASSERT_EQ(run.found.size(), 2u);
        EXPECT_EQ(run.Run(depth), EfficiencyOutcome::Listed);
        EXPECT_EQ(run.Efficiencies(), (std::vector<double>{3, 3})) << "depth " << depth;
    }
}

TEST(CalcEfficiency, TheUsersExclusionsHoldForEveryMove)
{
    // With ДА excluded, ДАР can only be answered by Я.
    LookAhead run({"ДАР", "ДА", "Я"}, {"...", ".АР", "..."}, {"ДА"});
    ASSERT_EQ(run.found.size(), 8u);

    EXPECT_EQ(run.Run("1"), EfficiencyOutcome::Listed);

    for (const Course& move : run.found)
        EXPECT_EQ(move.efficiency, run.Word(move) == "ДАР" ? 3 - 1 : 1 - 3) << run.Word(move);
}

TEST(CalcEfficiency, TheChosenDepthReachesOnlyTheFirstTwelveMoves)
{
    const struct {
        const char* depth;
        double firstTwelve;
    } cases[] = {{"0", 1}, {"1", 0}, {"2", 1}, {"3", 0}, {"5", 1}};
    for (const auto& c : cases) {
        LookAhead run = TwentyMoves();
        ASSERT_EQ(run.found.size(), 20u);
        EXPECT_EQ(run.Run(c.depth), EfficiencyOutcome::Listed);
        EXPECT_EQ(run.Efficiencies(), FirstTwelveAndTheRest(c.firstTwelve, 0)) << "depth " << c.depth;
    }
}

TEST(CalcEfficiency, TheDepthIsReadAgainAtEveryMove)
{
    LookAhead run = TwentyMoves();
    run.AtPump(4, 1, [](FakeEfficiencyHost& host) { host.depthText = "2"; });

    EXPECT_EQ(run.Run("1"), EfficiencyOutcome::Listed);

    std::vector<double> expected = FirstTwelveAndTheRest(1, 0);
    std::fill(expected.begin(), expected.begin() + 4, 0);
    EXPECT_EQ(run.Efficiencies(), expected);
}

TEST(CalcEfficiency, ProgressCountsTheDeepMovesFromDepthThree)
{
    for (const char* depth : {"0", "2", "3"}) {
        LookAhead run = TwentyMoves();
        run.Run(depth);

        const bool deep = std::string(depth) == "3";
        std::vector<std::string> expected = {"max 20", "min 0"};
        for (int i = 0; i < 20; ++i) {
            expected.push_back("pos " + std::to_string(i));
            if (deep)
                expected.push_back("max 12");
        }
        expected.push_back("pos 0");
        EXPECT_EQ(run.host.progress, expected) << "depth " << depth;
    }
}

TEST(CalcEfficiency, NoMovesListsTheEmptyResult)
{
    LookAhead run({"КОТ"}, {"...", ".Я.", "..."});
    ASSERT_TRUE(run.found.empty());

    EXPECT_EQ(run.Run("5"), EfficiencyOutcome::Listed);

    EXPECT_EQ(run.host.progress, (std::vector<std::string>{"max 0", "min 0", "pos 0"}));
    EXPECT_EQ(run.host.listings, 1);
    EXPECT_EQ(run.host.pumps, 0);
}

TEST(CalcEfficiency, AStopDuringTheFifthMoveListsNothing)
{
    LookAhead run = TwentyMoves();
    // Pumps of the fifth move: the top-level one, the top node's, then its first reply's.
    run.AtPump(4, 3, [](FakeEfficiencyHost& host) { host.running = false; });

    EXPECT_EQ(run.Run("2"), EfficiencyOutcome::Stopped);

    // Moves 1 to 4 keep their scores; the fifth is its length minus empty replies.
    std::vector<double> expected(20, NoEfficiency);
    std::fill(expected.begin(), expected.begin() + 5, 1);
    EXPECT_EQ(run.Efficiencies(), expected);
    EXPECT_EQ(run.host.listings, 0);
    EXPECT_EQ(run.host.progress.back(), "pos 0");
}

// From depth 3 the depth read after the move's pump sets the bar's maximum again; a stop in
// that pump must still leave the bar empty.
TEST(CalcEfficiency, AStopAtTheStartOfAMoveEmptiesTheBar)
{
    for (const char* depth : {"3", "5"}) {
        LookAhead run = TwentyMoves();
        run.AtPump(2, 1, [](FakeEfficiencyHost& host) { host.running = false; });

        EXPECT_EQ(run.Run(depth), EfficiencyOutcome::Stopped) << "depth " << depth;

        EXPECT_EQ(run.host.progress.back(), "pos 0") << "depth " << depth;
        EXPECT_EQ(run.host.listings, 0);
    }
}

TEST(CalcEfficiency, AStopDuringTheLastMoveListsNothing)
{
    LookAhead run = TwentyMoves();
    // The last move is scored one level deep: its node finds the flag cleared at its own pump.
    run.AtPump(19, 2, [](FakeEfficiencyHost& host) { host.running = false; });

    EXPECT_EQ(run.Run("1"), EfficiencyOutcome::Stopped);
    EXPECT_EQ(run.host.listings, 0);
    EXPECT_EQ(run.found.back().efficiency, 0);   // the empty node's score stays, unlisted
}

TEST(CalcEfficiency, AStopDeepInsideAMovesSearchEndsItAtOnceAndListsNothing)
{
    LookAhead run = TwentyMoves();
    int pumpsAtStop = 0;
    run.AtPump(2, 10, [&](FakeEfficiencyHost& host) {
        host.running = false;
        pumpsAtStop = host.pumps;
    });

    EXPECT_EQ(run.Run("5"), EfficiencyOutcome::Stopped);

    EXPECT_EQ(run.host.listings, 0);
    EXPECT_EQ(run.host.progress.back(), "pos 0");
    const std::vector<double> scores = run.Efficiencies();
    EXPECT_EQ(std::vector<double>(scores.begin(), scores.begin() + 2), (std::vector<double>{1, 1}));
    EXPECT_EQ(std::vector<double>(scores.begin() + 3, scores.end()), std::vector<double>(17, NoEfficiency));
    // Each node still open above the stop meets its remaining replies, which stop at once:
    // at most eleven at each of the five levels.
    EXPECT_LE(run.host.pumps - pumpsAtStop, 5 * 11);
}

TEST(CalcEfficiency, ABadDepthIsReportedBeforeAnythingIsScored)
{
    for (const char* depth : {"", "abc", "-1", "6", "3 ", "1.5", "0x10", "99999999999"}) {
        LookAhead run = TwentyMoves();

        EXPECT_EQ(run.Run(depth), EfficiencyOutcome::BadDepth) << depth;

        EXPECT_EQ(run.host.badDepths, std::vector<std::string>{depth});
        EXPECT_EQ(run.Efficiencies(), std::vector<double>(20, NoEfficiency)) << depth;
        EXPECT_EQ(run.host.listings, 0);
        EXPECT_EQ(run.host.progress.back(), "pos 0");
    }
}

TEST(CalcEfficiency, DepthTextsThatConvertAreAccepted)
{
    for (const char* depth : {" 2", "+2", "$2", "0x2", "02"}) {
        LookAhead run = TwentyMoves();
        EXPECT_EQ(run.Run(depth), EfficiencyOutcome::Listed) << depth;
        EXPECT_EQ(run.Efficiencies(), FirstTwelveAndTheRest(1, 0)) << depth;
    }
}

TEST(CalcEfficiency, ADepthMadeBadMidwayStopsThereWithTheEarlierScoresKept)
{
    LookAhead run = TwentyMoves();
    run.AtPump(2, 1, [](FakeEfficiencyHost& host) { host.depthText = "x"; });

    EXPECT_EQ(run.Run("1"), EfficiencyOutcome::BadDepth);

    std::vector<double> expected(20, NoEfficiency);
    expected[0] = expected[1] = 0;
    EXPECT_EQ(run.Efficiencies(), expected);
    EXPECT_EQ(run.host.badDepths, std::vector<std::string>{"x"});
}

TEST(PumpThrottle, LetsThePumpRunAtMostOncePerInterval)
{
    using std::chrono::milliseconds;
    PumpThrottle throttle(milliseconds(5));
    const PumpThrottle::Clock::time_point start = PumpThrottle::Clock::now();

    EXPECT_TRUE(throttle.Due(start));   // the first call runs the pump
    EXPECT_FALSE(throttle.Due(start + milliseconds(1)));
    EXPECT_FALSE(throttle.Due(start + milliseconds(4)));
    EXPECT_TRUE(throttle.Due(start + milliseconds(5)));
    EXPECT_FALSE(throttle.Due(start + milliseconds(9)));
    EXPECT_TRUE(throttle.Due(start + milliseconds(30)));
}
