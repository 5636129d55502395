/*
 * Tests of player records and of the player list. GetBracketField picks the n-th field between two
 * chosen bracket bytes. Gamer::LoadFromFile reads a header (name)(level)(board size) and then one
 * line of six numbers per game; it skips blank lines and raises EConvertError on a bad number.
 * GamersData::LoadFromFile reads a list in which each line names a player file in the list's own
 * folder, and it appends one Gamer per line. The PlayerFiles fixture gives each test a fresh
 * temporary folder named after the test and removes it afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "platform/cp1251.h"
#include "platform/str_to_int.h"
#include "ui/gamers_data.h"

namespace {

// One table row: the line, the field number n counted from 1, and the field expected.
struct BracketCase {
    const char* line;
    int n;
    const char* expected;
};

// gtest calls this to show a failing parameter; without it, the row would be printed as raw bytes.
void PrintTo(const BracketCase& c, std::ostream* os)
{
    *os << c.line << " field " << c.n;
}

class GetBracketFieldTable : public testing::TestWithParam<BracketCase> {};

TEST_P(GetBracketFieldTable, TakesTheBytesBetweenTheCountedBrackets)
{
    const BracketCase& c = GetParam();
    EXPECT_EQ(GetBracketField(c.line, '(', ')', c.n), c.expected) << c.line << " n=" << c.n;
}

// The rows show how fields are found. Open and close brackets are counted alike, and field n is
// the bytes after the (2n-1)-th bracket, up to the next bracket or the end. A line shorter than 2n
// bytes gives an empty field. For example, "(1)(2)" with n=3 has 6 bytes, which is long enough,
// but it holds only four brackets, so the fifth is never reached.
INSTANTIATE_TEST_SUITE_P(Cases, GetBracketFieldTable, testing::Values(
    BracketCase{"(a)(b)(c)", 1, "a"},
    BracketCase{"(a)(b)(c)", 2, "b"},
    BracketCase{"(a)(b)(c)", 3, "c"},
    BracketCase{"( Guest )(2)(8)", 1, " Guest "},
    BracketCase{"x(a)yy(b)z", 2, "b"},            // text outside the pairs is ignored
    BracketCase{"Guest(2)(8)", 1, "2"},           // text before the first bracket is no field
    BracketCase{"Guest(2)(8)", 3, ""},
    BracketCase{"((a))", 1, ""},                  // open and close brackets count alike
    BracketCase{"((a))", 2, ""},
    BracketCase{"(ab", 1, "ab"},                  // a missing close bracket
    BracketCase{"(a", 1, "a"},                    // exactly 2n bytes is long enough
    BracketCase{"(1)(2)", 4, ""},                 // 6 bytes, fewer than 8
    BracketCase{"(1)(2)", 3, ""},                 // long enough, the counter never reaches 5
    BracketCase{"()(x)", 1, ""},
    BracketCase{"", 1, ""}));

// The round brackets here are plain text, because only the given bytes count. The brackets sit at
// 0, 2, 6 and 8, so field 2 starts after the third bracket and is "c".
TEST(GetBracketField, UsesTheGivenBracketBytes)
{
    EXPECT_EQ(GetBracketField("[a](b)[c]", '[', ']', 2), "c");
}

// A folder of its own for each test, so that the players' paths never rely on the working directory.
class PlayerFiles : public testing::Test {
protected:
    // Removing the folder first clears whatever an earlier run of the same test left behind there.
    void SetUp() override
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("krovena_players_" + std::string(info->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = folder_ / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is used.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    void WriteAnnaAndBoris()
    {
        Write("a.txt", "(Anna)(1)(4)");
        Write("b.txt", "(Boris)(3)(9)");
    }

    // Gives the message of the EConvertError that loading raises, or "no error". Any other
    // exception passes through.
    static std::string ConvertMessage(const std::string& content)
    {
        try {
            Gamer::LoadFromFile(content);
        } catch (const EConvertError& error) {
            return error.what();
        }
        return "no error";
    }

    std::string MessageFor(const std::string& fileContent)
    {
        return ConvertMessage(Write("p.txt", fileContent));
    }

    std::filesystem::path folder_;
};

TEST_F(PlayerFiles, ReadsHeaderAndStatisticsSkippingBlankLines)
{
    // CR LF line ends, an empty line and a line of spaces are all passed over between the header
    // and the statistics lines.
    const Gamer gamer = Gamer::LoadFromFile(
        Write("guest.txt", "(Guest)(2)(8)\r\n\r\n   \r\n(1)(0)(3)(4)(5)(6)\r\n(-7)(9)(0)(0)(0)(0)"));
    EXPECT_EQ(gamer.name, "Guest");
    EXPECT_EQ(gamer.level, 2u);
    EXPECT_EQ(gamer.boardSize, 8u);
    ASSERT_EQ(gamer.stats.size(), 2u);
    const GameStat& stat = gamer.stats[0];
    EXPECT_EQ(stat.first, 1);
    // The second statistics field is read as a flag: 0 gives false here, and 9 gives true in the
    // second row.
    EXPECT_FALSE(stat.flag);
    EXPECT_EQ(stat.third, 3);
    EXPECT_EQ(stat.fourth, 4);
    EXPECT_EQ(stat.fifth, 5);
    EXPECT_EQ(stat.sixth, 6);
    EXPECT_EQ(stat.score, 0.0);
    EXPECT_EQ(gamer.stats[1].first, -7);
    EXPECT_TRUE(gamer.stats[1].flag);
}

TEST_F(PlayerFiles, HeaderNumbersFollowTheWholeNumberConversion)
{
    // Spaces inside the brackets stay part of the name, and a space before a number is accepted.
    Gamer gamer = Gamer::LoadFromFile(Write("a.txt", "( Guest )( 2)(8)"));
    EXPECT_EQ(gamer.name, " Guest ");
    EXPECT_EQ(gamer.level, 2u);

    // -1 wraps to 4294967295 when stored unsigned, and "$10" is read as hexadecimal, giving 16.
    gamer = Gamer::LoadFromFile(Write("b.txt", "(Guest)(-1)($10)\n"));
    EXPECT_EQ(gamer.level, 4294967295u);   // the same 32 bits read as unsigned
    EXPECT_EQ(gamer.boardSize, 16u);
}

TEST_F(PlayerFiles, BadNumberFieldsRaiseTheConversionError)
{
    // A trailing space is rejected although a leading one is accepted. A missing field reads as
    // the empty string, which also fails. The last row has only five statistics fields, so the
    // sixth is empty.
    EXPECT_EQ(MessageFor("(Guest)(2 )(8)"), "'2 ' is not a valid integer value");
    EXPECT_EQ(MessageFor("(Guest)(2)"), "'' is not a valid integer value");
    EXPECT_EQ(MessageFor("Guest(2)(8)"), "'' is not a valid integer value");
    EXPECT_EQ(MessageFor("(Guest)(two)(8)"), "'two' is not a valid integer value");
    EXPECT_EQ(MessageFor("\n(Guest)(2)(8)"), "'' is not a valid integer value");   // empty header
    EXPECT_EQ(MessageFor("(Guest)(2)(8)\n(1)(2)(3)(4)(5)"), "'' is not a valid integer value");
}

TEST_F(PlayerFiles, UnreadableOrEmptyFileGivesTheDefaultPlayer)
{
    // A missing file and an empty one both give the default Gamer: empty name, level 0, board size
    // 5 and no statistics.
    for (const std::string& path : {(folder_ / "missing.txt").string(), Write("empty.txt", "")}) {
        const Gamer gamer = Gamer::LoadFromFile(path);
        EXPECT_EQ(gamer.name, "");
        EXPECT_EQ(gamer.level, 0u);
        EXPECT_EQ(gamer.boardSize, 5u);
        EXPECT_TRUE(gamer.stats.empty());
    }
}

TEST_F(PlayerFiles, ListNamesPlayerFilesBesideIt)
{
    WriteAnnaAndBoris();
    GamersData list;
    // The lines name files relative to the list's folder, not to the working directory.
    list.LoadFromFile(Write("members.info", "a.txt\r\nb.txt"));
    ASSERT_EQ(list.gamers.size(), 2u);
    EXPECT_EQ(list.gamers[0].name, "Anna");
    EXPECT_EQ(list.gamers[1].name, "Boris");
    EXPECT_EQ(list.gamers[1].boardSize, 9u);
}

TEST_F(PlayerFiles, CyrillicFileNamesOfTheListAreFound)
{
    // The file on disk has a UTF-8 name while the list holds that name in the code page, so the
    // list's names must be converted before the file is found.
    Write("Гость.txt", Utf8ToCp1251("(Гость)(1)(4)"));
    GamersData list;
    list.LoadFromFile(Write("members.info", Utf8ToCp1251("Гость.txt")));
    ASSERT_EQ(list.gamers.size(), 1u);
    EXPECT_EQ(list.gamers[0].name, Utf8ToCp1251("Гость"));
    EXPECT_EQ(list.FindByName(Utf8ToCp1251("Гость")).boardSize, 4u);
}

TEST_F(PlayerFiles, EveryLineGivesOnePlayerAndAFinalLineEndNone)
{
    WriteAnnaAndBoris();
    GamersData list;
    // The empty line and the missing file each still give a default player, while the final line
    // end adds no extra line.
    list.LoadFromFile(Write("members.info", "a.txt\n\nnobody.txt\nb.txt\n"));
    ASSERT_EQ(list.gamers.size(), 4u);
    EXPECT_EQ(list.gamers[0].name, "Anna");
    for (int i : {1, 2}) {
        EXPECT_EQ(list.gamers[i].name, "");
        EXPECT_EQ(list.gamers[i].boardSize, 5u);
    }
    EXPECT_EQ(list.gamers[3].name, "Boris");

    // Loading again appends to gamers: 4 + 4 = 8.
    list.LoadFromFile((folder_ / "members.info").string());   // appends: the list is not cleared
    EXPECT_EQ(list.gamers.size(), 8u);
}

TEST_F(PlayerFiles, BadPlayerFileStopsTheListKeepingThePlayersBefore)
{
    Write("a.txt", "(Anna)(1)(4)");
    Write("bad.txt", "(Boris)(3)(nine)");
    Write("c.txt", "(Clara)(0)(6)");
    GamersData list;
    // The EConvertError from bad.txt ends the loop: Anna, read before it, stays, and c.txt is
    // never read.
    EXPECT_THROW(list.LoadFromFile(Write("members.info", "a.txt\nbad.txt\nc.txt\n")), EConvertError);
    ASSERT_EQ(list.gamers.size(), 1u);
    EXPECT_EQ(list.gamers[0].name, "Anna");
}

TEST_F(PlayerFiles, MissingListGivesNoPlayers)
{
    GamersData list;
    list.LoadFromFile((folder_ / "members.info").string());
    EXPECT_TRUE(list.gamers.empty());
}

// Older lists were written on Windows: "\" separates folders as "/" does. A name that climbs
// out of the list's folder, with either separator, names no file.
TEST_F(PlayerFiles, ListLinesNameFilesInSubfoldersWithEitherSeparatorButNeverOutside)
{
    std::filesystem::create_directories(folder_ / "list" / "players");
    Write("list/players/g.txt", "(Guest)(1)(6)");
    Write("list/h.txt", "(Host)(2)(7)");
    Write("outside.txt", "(Outsider)(3)(8)");
    GamersData list;
    list.LoadFromFile(Write("list/members.info",
                            "players\\g.txt\nplayers/g.txt\n..\\outside.txt\n../outside.txt\n"
                            "players\\..\\h.txt\n/h.txt\n"));
    std::vector<std::string> names;
    for (const Gamer& gamer : list.gamers) names.push_back(gamer.name);
    // Both g.txt lines find Guest. Every name with a ".." part gives a default player, even
    // players\..\h.txt, which would end inside the folder. A leading "/" is read from the list's
    // folder and finds Host.
    EXPECT_EQ(names, (std::vector<std::string>{"Guest", "Guest", "", "", "", "Host"}));
}

// A device or a named pipe under the name of the list or of a player file is no file: it is
// never read (reading /dev/zero would not end, opening a pipe would wait for a writer).
TEST_F(PlayerFiles, SpecialFilesCountAsUnreadable)
{
    std::filesystem::create_symlink("/dev/zero", folder_ / "zero.txt");
    ASSERT_EQ(::mkfifo((folder_ / "pipe.txt").c_str(), 0600), 0);
    GamersData list;
    list.LoadFromFile(Write("members.info", "zero.txt\npipe.txt\n"));
    // Each special file still takes its place in the list as a default player.
    ASSERT_EQ(list.gamers.size(), 2u);
    for (const Gamer& gamer : list.gamers) EXPECT_EQ(gamer.name, "");

    std::filesystem::create_symlink("/dev/zero", folder_ / "zero.info");
    GamersData none;
    // A list that is a device gives no players, just as a missing list does.
    none.LoadFromFile((folder_ / "zero.info").string());
    EXPECT_TRUE(none.gamers.empty());
}

// Two players named Guest (levels 1 and 2, one GameStat each) followed by Anna, to check which of
// two equal names is picked.
GamersData TwoGuestsAndAnna()
{
    GamersData list;
    Gamer first;
    first.name = "Guest";
    first.level = 1;
    first.stats.push_back(GameStat{});
    Gamer second = first;
    second.level = 2;
    Gamer anna;
    anna.name = "Anna";
    list.gamers = {first, second, anna};
    return list;
}

TEST(FindByName, ReturnsACopyOfTheFirstExactMatchOrTheDefaultPlayer)
{
    const GamersData list = TwoGuestsAndAnna();
    const Gamer found = list.FindByName("Guest");
    EXPECT_EQ(found.level, 1u);
    EXPECT_EQ(found.stats.size(), 1u);

    // Matching is exact: a different case, a trailing space or the empty name all miss, and a miss
    // gives a default Gamer.
    for (const char* name : {"guest", "Guest ", "", "Nobody"}) {
        const Gamer none = list.FindByName(name);
        EXPECT_EQ(none.name, "") << name;
        EXPECT_EQ(none.boardSize, 5u) << name;
        EXPECT_TRUE(none.stats.empty()) << name;
    }
}

TEST(UpdateGamer, ChangesTheFirstPlayerOfThatNameInPlace)
{
    GamersData list = TwoGuestsAndAnna();
    Gamer changed;
    changed.name = "Guest";
    changed.level = 7;
    changed.boardSize = 12;
    // Only the first Guest changes. Its level and board size come from changed, and its stored
    // statistics stay even though changed has none.
    UpdateGamer(list, changed);
    ASSERT_EQ(list.gamers.size(), 3u);
    EXPECT_EQ(list.gamers[0].level, 7u);
    EXPECT_EQ(list.gamers[0].boardSize, 12u);
    EXPECT_EQ(list.gamers[0].stats.size(), 1u);   // its statistics stay
    EXPECT_EQ(list.gamers[1].level, 2u);          // the second of that name is untouched
}

TEST(UpdateGamer, AppendsANewNameWithoutStatistics)
{
    GamersData list = TwoGuestsAndAnna();
    Gamer added;
    added.name = "guest";
    added.level = 4;
    added.stats.push_back(GameStat{});
    // "guest" differs in case from every stored name, so it is appended, and its statistics are
    // dropped.
    UpdateGamer(list, added);
    ASSERT_EQ(list.gamers.size(), 4u);
    EXPECT_EQ(list.gamers[3].name, "guest");
    EXPECT_EQ(list.gamers[3].level, 4u);
    EXPECT_TRUE(list.gamers[3].stats.empty());
}

}  // namespace
