/*
 * Tests the dictionary's text format, its stored byte form and loading and storing the file.
 * ParseDictionaryText splits each line at its first tab or blank into a word and a description,
 * adds the word to the letter tree and sets the map entry. FormatDictionaryText writes the map
 * back in map order, tab separated and joined by CRLF, so the two functions round-trip.
 * EncodeBytes and DecodeBytes shift each byte by its position. LoadDictionaryFile decodes a file
 * and parses it, and StoreDictionaryFile formats and encodes before writing. Texts are written in
 * UTF-8 and converted with Cp to Windows-1251, the form the parser sees.
 */
#include "engine/dictionary_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board_fixture.h"
#include "platform/file_routines.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;   // UTF-8 word, description

// Converts both sides to Windows-1251 so that expectations compare equal to what the parser
// produced.
DescriptionMap MapOf(const Entries& entries) {
    DescriptionMap map;
    for (const auto& [word, description] : entries) {
        map[Cp(word)] = Cp(description);
    }
    return map;
}

struct ParseCase {
    const char* name;
    std::string plain;   // UTF-8, converted to Windows-1251 before parsing
    Entries expected;

    // Lets gtest name a failing case by its name instead of dumping its bytes.
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }
};

class ParseDictionaryTextTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseDictionaryTextTest, SplitsLinesIntoWordAndDescription) {
    const ParseCase& c = GetParam();
    Dictionary dict;
    DescriptionMap map;
    ParseDictionaryText(Cp(c.plain), dict, map);

    EXPECT_EQ(map, MapOf(c.expected));
    // Each map entry must also be a word of the tree, so the parser fills both outputs together.
    for (const auto& [word, description] : map) {
        EXPECT_NE(dict.FindWord(word), nullptr) << "word missing from the tree: " << Cp1251ToUtf8(word);
    }
}

// Edge cases: a line without a separator is its own description, a lone carriage return stays
// inside the line, a final line break adds nothing, an empty line yields the empty word, a
// repeated word keeps its last description, and a \x1A byte stops reading.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseDictionaryTextTest,
    testing::Values(
        ParseCase{"TabAndBlankSeparators", "КОТ\tдомашнее животное\r\nДОМ жилище",
                  {{"КОТ", "домашнее животное"}, {"ДОМ", "жилище"}}},
        ParseCase{"LineWithoutSeparatorIsItsOwnDescription", "СЛОВО", {{"СЛОВО", "СЛОВО"}}},
        ParseCase{"SeparatorLastGivesEmptyDescription", "СЛОВО ", {{"СЛОВО", ""}}},
        ParseCase{"OnlyTheFirstSeparatorSplits", "СЛОВО  ДВА\nА\t\tx y", {{"СЛОВО", " ДВА"}, {"А", "\tx y"}}},
        ParseCase{"FinalLineBreakAddsNoEntry", "А\tx\r\n", {{"А", "x"}}},
        ParseCase{"EmptyLineGivesTheEmptyWord", "А\tx\n\nБ\ty", {{"", ""}, {"А", "x"}, {"Б", "y"}}},
        ParseCase{"LeadingSeparatorGivesTheEmptyWord", " ОДИН", {{"", "ОДИН"}}},
        ParseCase{"LastRepeatedWordWins", "А\t1\nА\t2", {{"А", "2"}}},
        ParseCase{"RepeatedWordWinsAfterOtherWords", "Б\t1\nВ\t2\nБ\t3", {{"Б", "3"}, {"В", "2"}}},
        ParseCase{"LinesOutOfOrderAreAllKept", "Я\t1\nА\t2\nЯБ\t3\nЯ\t4\nz\t5",
                  {{"z", "5"}, {"А", "2"}, {"Я", "4"}, {"ЯБ", "3"}}},
        ParseCase{"LoneCarriageReturnStaysInTheLine", "А\tx\ry\r\nБ", {{"А", "x\ry"}, {"Б", "Б"}}},
        ParseCase{"EndOfTextByteEndsReading", "А\tx\x1A\nБ\ty", {{"А", "x"}}},
        ParseCase{"EmptyText", "", {}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(ParseDictionaryText, EmptyWordMakesTheRootAWordEnd) {
    Dictionary dict;
    DescriptionMap map;
    // A single line break is one empty line, which gives the empty word with an empty description.
    ParseDictionaryText("\n", dict, map);
    EXPECT_TRUE(dict.root.endOfWord);
    EXPECT_EQ(map, MapOf({{"", ""}}));
}

TEST(ParseDictionaryText, RepeatedWordIsOneWordOfTheTree) {
    Dictionary dict;
    DescriptionMap map;
    ParseDictionaryText(Cp("КОТ\t1\nКОТ\t2"), dict, map);
    // Two lines for КОТ must build a single branch, one child of the root with one child of its
    // own, rather than a second copy.
    ASSERT_EQ(ChildrenOf(dict.root).size(), 1u);
    EXPECT_EQ(ChildrenOf(*ChildrenOf(dict.root)[0]).size(), 1u);
}

struct FormatCase {
    const char* name;
    Entries entries;
    std::string plain;   // UTF-8

    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
};

class FormatDictionaryTextTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatDictionaryTextTest, WritesTabSeparatedEntriesJoinedByCrLf) {
    EXPECT_EQ(FormatDictionaryText(MapOf(GetParam().entries)), Cp(GetParam().plain));
}

// The output follows the map's unsigned byte order, so the Latin Z precedes the Cyrillic letters
// and Я precedes ЯБ. Each \r\n or \n in a description becomes one blank and \x1A becomes a blank,
// while a lone \r is kept, so every entry stays on one line.
INSTANTIATE_TEST_SUITE_P(
    Maps, FormatDictionaryTextTest,
    testing::Values(
        FormatCase{"NoFinalLineBreak", {{"А", "x"}, {"Б", ""}}, "А\tx\r\nБ\t"},
        FormatCase{"EmptyMapEmptyText", {}, ""},
        FormatCase{"EmptyWordFirstAsLoneTab", {{"", ""}, {"А", "x"}}, "\t\r\nА\tx"},
        FormatCase{"WordAsItsOwnDescription", {{"СЛОВО", "СЛОВО"}}, "СЛОВО\tСЛОВО"},
        FormatCase{"UnsignedByteOrderPrefixFirst", {{"ЯБ", "3"}, {"Я", "2"}, {"Z", "1"}}, "Z\t1\r\nЯ\t2\r\nЯБ\t3"},
        FormatCase{"LineBreaksInDescriptionBecomeBlanks", {{"А", "a\r\nb\nc\rd\r\n"}}, "А\ta b c\rd "},
        FormatCase{"EndOfTextByteInDescriptionBecomesBlank", {{"А", "a\x1A"}, {"Б", "b"}}, "А\ta \r\nБ\tb"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

TEST(DictionaryText, WrittenTextReadsBackToTheSameMap) {
    // Double and trailing blanks, a leading tab and a trailing lone \r all survive the round trip,
    // because only the first separator splits and a lone \r is not a line break.
    const DescriptionMap map = MapOf({{"", "пусто"},
                                      {"КОТ", "домашнее  животное "},
                                      {"ДОМ", ""},
                                      {"Ёж", "\tколючий\r"},
                                      {"ЯК", "ЯК"}});
    Dictionary dict;
    DescriptionMap readBack;
    ParseDictionaryText(FormatDictionaryText(map), dict, readBack);
    EXPECT_EQ(readBack, map);
}

TEST(StoredForm, ShiftsEachByteByItsPositionModulo256) {
    // The byte at position i goes up by i: a stays a, b becomes c, c becomes e.
    EXPECT_EQ(EncodeBytes("abc"), "\x61\x63\x65");
    EXPECT_EQ(DecodeBytes("\x61\x63\x65"), "abc");

    const std::string plain(600, '\xFF');
    const std::string stored = EncodeBytes(plain);
    ASSERT_EQ(stored.size(), plain.size());
    // 0xFF plus 255 wraps to 0xFE, and 0xFF plus 1 wraps to 0x00. Only positions 0, 256 and 512
    // keep their byte.
    EXPECT_EQ(stored[255], '\xFE');
    EXPECT_EQ(stored[1], '\x00');
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(stored[i] == plain[i], i % 256 == 0) << "position " << i;
    }
}

TEST(StoredForm, DecodeUndoesEncodeForEveryByteValue) {
    std::string bytes;
    // Since 7 and 256 share no factor, the first 256 bytes take every byte value once, and 700
    // bytes cross two wraps of the position shift.
    for (int i = 0; i < 700; ++i) {
        bytes += static_cast<char>((i * 7) & 0xFF);
    }
    EXPECT_EQ(DecodeBytes(EncodeBytes(bytes)), bytes);
    // The two functions undo each other in either order, and the empty string stays empty.
    EXPECT_EQ(EncodeBytes(DecodeBytes(bytes)), bytes);
    EXPECT_EQ(EncodeBytes(""), "");
}

class DictionaryFileTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep directories of separate tests and concurrent runs
        // apart.
        dir_ = std::filesystem::temp_directory_path() /
               (std::string("krovena-dict-") + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "dict.txt").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
    std::string path_;
};

TEST_F(DictionaryFileTest, LoadDecodesInMemoryAndLeavesTheFileAsItWas) {
    const std::string stored = EncodeBytes(Cp("КОТ\tдомашнее животное\r\nДОМ жилище"));
    ASSERT_TRUE(WriteFileAtomically(path_, stored));

    Dictionary dict;
    DescriptionMap map;
    // Decoding happens in memory: the file still holds the encoded bytes afterwards.
    LoadDictionaryFile(path_, dict, map);

    EXPECT_EQ(map, MapOf({{"КОТ", "домашнее животное"}, {"ДОМ", "жилище"}}));
    EXPECT_NE(dict.FindWord(Cp("ДОМ")), nullptr);
    EXPECT_EQ(ReadWholeFile(path_), stored);
}

TEST_F(DictionaryFileTest, EmptyFileLoadsNothing) {
    ASSERT_TRUE(WriteFileAtomically(path_, ""));
    Dictionary dict;
    DescriptionMap map;
    // An empty file parses as empty text: no entries and no nodes under the root, not even the
    // empty word.
    LoadDictionaryFile(path_, dict, map);
    EXPECT_TRUE(map.empty());
    EXPECT_TRUE(dict.root.children.empty());
    EXPECT_EQ(ReadWholeFile(path_), "");
}

TEST_F(DictionaryFileTest, MissingFileRaisesAnErrorCarryingTheFullPath) {
    Dictionary dict;
    DescriptionMap map;
    // The error must carry the path both through path() and inside what(), and the map must stay
    // empty.
    try {
        LoadDictionaryFile(path_, dict, map);
        FAIL() << "no error for a missing file";
    } catch (const DictionaryFileError& error) {
        EXPECT_EQ(error.path(), path_);
        EXPECT_NE(std::string(error.what()).find(path_), std::string::npos);
    }
    EXPECT_TRUE(map.empty());
}

TEST_F(DictionaryFileTest, StoreWritesTheStoredFormThatLoadsBack) {
    const DescriptionMap map = MapOf({{"А", "x"}, {"Б", ""}});
    ASSERT_TRUE(StoreDictionaryFile(path_, map));
    // The file holds the encoded form of the formatted text, with no final line break.
    EXPECT_EQ(ReadWholeFile(path_), EncodeBytes(Cp("А\tx\r\nБ\t")));

    Dictionary dict;
    DescriptionMap readBack;
    LoadDictionaryFile(path_, dict, readBack);
    EXPECT_EQ(readBack, map);
}

TEST_F(DictionaryFileTest, FailedStoreIsReportedAndLeavesWhatStoodThere) {
    std::filesystem::create_directory(dir_ / "taken");

    // A missing parent directory and a path that is itself a directory both make the store return
    // false instead of throwing, and the directory is left in place.
    EXPECT_FALSE(StoreDictionaryFile((dir_ / "missing" / "dict.txt").string(), MapOf({{"А", "x"}})));
    EXPECT_FALSE(StoreDictionaryFile((dir_ / "taken").string(), MapOf({{"А", "x"}})));
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "taken"));
}

}  // namespace
