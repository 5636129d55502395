/*
 * Exercises TIniFile, which is given a path, answers reads and takes writes in memory, and puts
 * the text on disk only when UpdateFile is called. Each test sets up the file either with raw
 * bytes or through one instance that writes and updates. It then checks the exact bytes on disk or
 * what a fresh instance reads back, so the order of construct, write, UpdateFile and construct
 * again matters. Section and key names match regardless of letter case, written lines end in CR
 * LF, and lines no write touches keep their place and spelling.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the run's random seed and the test's name, so each test gets its
        // own folder; removing it first clears anything left under that name by an earlier run.
        folder_ = fs::temp_directory_path() /
                  ("ini_file_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        path_ = (folder_ / "state.ini").string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Binary mode writes the bytes exactly as given, so a test can set up files with LF-only or
    // mixed line ends.
    void WriteRaw(const std::string& bytes) {
        std::ofstream out(path_, std::ios::binary);
        out << bytes;
    }
    // Binary mode lets the CR LF pairs written by UpdateFile be compared as they are.
    std::string ReadRaw() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
    std::string path_;
};

TEST_F(IniFileTest, NewFileHoldsKeysInWriteOrderAndOnlyAfterUpdate) {
    TIniFile ini(path_);
    ini.WriteInteger("LAST", "BOARD_SIZE", 3);
    ini.WriteInteger("LAST", "FULL_BOARD_SIZE", -5);
    ini.WriteString("LAST", "EMPTY", "");
    ini.WriteString("LAST", "WORDS", "A B");
    ini.WriteInteger("LAST", "BOARD_SIZE", 4);   // replaced in place, not appended
    EXPECT_FALSE(fs::exists(path_)) << "writes stay in memory until UpdateFile";

    ASSERT_TRUE(ini.UpdateFile());
    // BOARD_SIZE keeps its first position though it was written again with 4, and an empty value
    // still gives its own "EMPTY=" line.
    EXPECT_EQ(ReadRaw(), "[LAST]\r\nBOARD_SIZE=4\r\nFULL_BOARD_SIZE=-5\r\nEMPTY=\r\nWORDS=A B\r\n");
}

TEST_F(IniFileTest, RewriteKeepsEveryOtherLineInPlace) {
    // This input has LF-only lines, a comment line and an empty line; after the update only the
    // line ends change to CR LF.
    WriteRaw("; note\n[OTHER]\nX=1\n\n[LAST]\nSYMBOL0=#\nSYMBOL1=K\nSYMBOL2=O\n");
    TIniFile ini(path_);
    // A lower-case name finds [LAST] and SYMBOL1, and the line keeps its stored spelling. A new
    // key goes after its section's last key, and a new section goes at the end.
    ini.WriteString("last", "symbol1", "T");
    ini.WriteString("LAST", "NEW", "n");
    ini.WriteString("THIRD", "Y", "2");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadRaw(),
              "; note\r\n[OTHER]\r\nX=1\r\n\r\n[LAST]\r\nSYMBOL0=#\r\nSYMBOL1=T\r\nSYMBOL2=O\r\nNEW=n\r\n"
              "[THIRD]\r\nY=2\r\n");
}

TEST_F(IniFileTest, ReadsValuesAndDefaults) {
    // The blanks around the key name are dropped, so "  Word " matches WORD, but the value keeps
    // its trailing blanks. Only the first "=" splits the line, so EQ reads as "a=b".
    WriteRaw("[LAST]\r\n  Word =two words  \r\nEMPTY=\nEQ=a=b\n[NEXT]\nWORD=other\n");
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString("LAST", "WORD", "d"), "two words  ") << "a value keeps its blanks";
    EXPECT_EQ(ini.ReadString("last", "word", "d"), "two words  ");
    EXPECT_EQ(ini.ReadString("LAST", "EMPTY", "d"), "") << "a present key gives its empty value";
    EXPECT_EQ(ini.ReadString("LAST", "EQ", "d"), "a=b");
    EXPECT_EQ(ini.ReadString("LAST", "MISSING", "d"), "d");
    EXPECT_EQ(ini.ReadString("NONE", "WORD", "d"), "d");
    EXPECT_EQ(ini.ReadString("NEXT", "WORD", "d"), "other");

    // A file that does not exist reads as empty, so each read gives its default.
    TIniFile missing((folder_ / "none.ini").string());
    EXPECT_EQ(missing.ReadString("LAST", "WORD", "d"), "d");
    EXPECT_EQ(missing.ReadInteger("LAST", "WORD", 5), 5);
}

TEST_F(IniFileTest, ReadIntegerFallsBackOnAnythingButAWholeNumber) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {{"12", 12}, {"-3", -3}, {"0", 0}, {"$10", 16}, {"", 7}, {"abc", 7},
                 {"1.5", 7}, {"12x", 7}, {"99999999999", 7}};
    for (const auto& c : cases) {
        // Writing through one instance and reading through another makes each value go through the
        // file, not just memory.
        TIniFile writer(path_);
        writer.WriteString("LAST", "N", c.text);
        ASSERT_TRUE(writer.UpdateFile());
        TIniFile reader(path_);
        EXPECT_EQ(reader.ReadInteger("LAST", "N", 7), c.expected) << "text '" << c.text << "'";
    }
}

// 602 words of an exclusion list, 3,609 characters: the state file keeps the whole list in one
// value, and reading takes a value whole, with no limit on its length.
std::string LongWordList() {
    std::string words;
    // The first 600 words, W1000 to W1599, have 5 characters each and the last two, W100 and W101,
    // have 4; with 601 blanks this gives 3000 + 8 + 601 = 3609.
    for (int i = 0; i < 602; ++i) {
        if (!words.empty()) words += ' ';
        words += "W" + std::to_string(i < 600 ? 1000 + i : 100 + i - 600);
    }
    return words;
}

TEST_F(IniFileTest, LongValueComesBackWhole) {
    const std::string words = LongWordList();
    ASSERT_EQ(words.size(), 3609u);

    // As the file was written before: the reader takes the value whole.
    WriteRaw("[LAST]\r\nBOARD_SIZE=5\r\nEXCLUDE_WORDS=" + words + "\r\nSYMBOL0=#\r\n");
    TIniFile earlier(path_);
    EXPECT_EQ(earlier.ReadString("LAST", "EXCLUDE_WORDS", ""), words);
    EXPECT_EQ(earlier.ReadString("LAST", "SYMBOL0", ""), "#");

    TIniFile writer(path_);
    writer.WriteString("LAST", "EXCLUDE_WORDS", words + " LAST");
    // A value of 100,000 characters checks that neither writing nor reading cuts a value short.
    writer.WriteString("LAST", "HUGE", std::string(100000, 'x'));
    ASSERT_TRUE(writer.UpdateFile());
    TIniFile reader(path_);
    EXPECT_EQ(reader.ReadString("LAST", "EXCLUDE_WORDS", ""), words + " LAST");
    const std::string huge = reader.ReadString("LAST", "HUGE", "");
    EXPECT_EQ(huge.size(), 100000u);
    EXPECT_EQ(huge.find_first_not_of('x'), std::string::npos);
}

// Where a name stands twice, the first counts for reading and writing, whatever its letter
// case; the second stays as it was. A key written anew is found again by the next write.
TEST_F(IniFileTest, FirstOfTwoEqualNamesCountsAndNewKeysAreFoundAgain) {
    WriteRaw("[LAST]\nKey=1\nOTHER=o\nKEY=2\n[Next]\nKEY=n\n[last]\nKEY=3\nONLY_HERE=h\n");
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString("last", "key", ""), "1");
    // The second [last] section is skipped for reads and for ValueExists alike; only the first
    // section of a name is used.
    EXPECT_EQ(ini.ReadString("LAST", "ONLY_HERE", "none"), "none") << "the second [LAST] is not read";
    EXPECT_TRUE(ini.ValueExists("LAST", "OTHER"));
    EXPECT_FALSE(ini.ValueExists("LAST", "ONLY_HERE"));
    EXPECT_FALSE(ini.ValueExists("NONE", "KEY"));

    ini.WriteString("LAST", "KEY", "first");
    ini.WriteString("LAST", "ONLY_HERE", "new");
    ini.WriteString("last", "only_here", "again");   // the key just added, replaced in place
    ini.WriteString("NEW", "A", "1");
    // "new" finds the [NEW] section added just before, so A is replaced in place instead of
    // opening a second section. "next" puts b after the last key of the existing [Next].
    ini.WriteString("new", "a", "2");
    ini.WriteString("next", "b", "3");
    EXPECT_EQ(ini.ReadString("LAST", "ONLY_HERE", ""), "again");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadRaw(),
              "[LAST]\r\nKey=first\r\nOTHER=o\r\nKEY=2\r\nONLY_HERE=again\r\n"
              "[Next]\r\nKEY=n\r\nb=3\r\n[last]\r\nKEY=3\r\nONLY_HERE=h\r\n[NEW]\r\nA=2\r\n");
}

// A line break inside a value would end the line early and make the rest a key of its own.
TEST_F(IniFileTest, LineBreaksInsideAValueBecomeBlanks) {
    TIniFile writer(path_);
    // The CR LF in the value becomes two blanks and a lone CR or LF becomes one blank each, so the
    // would-be SYMBOL8 line stays inside EXCLUDE_WORDS.
    writer.WriteString("LAST", "EXCLUDE_WORDS", "x\r\nSYMBOL8=\xC6");
    writer.WriteString("LAST", "LONE", "a\rb\nc");
    ASSERT_TRUE(writer.UpdateFile());
    EXPECT_EQ(ReadRaw(), "[LAST]\r\nEXCLUDE_WORDS=x  SYMBOL8=\xC6\r\nLONE=a b c\r\n");

    TIniFile reader(path_);
    EXPECT_EQ(reader.ReadString("LAST", "SYMBOL8", "none"), "none");
}

TEST_F(IniFileTest, UpdateFileFailsWhenThePathCannotBeWritten) {
    // UpdateFile reports failure by returning false, both when the folder is missing and when a
    // folder stands at the path; the last check shows the folder is left in place.
    TIniFile inMissingFolder((folder_ / "no_such_folder" / "state.ini").string());
    inMissingFolder.WriteString("LAST", "A", "1");
    EXPECT_FALSE(inMissingFolder.UpdateFile());

    fs::create_directory(path_);   // a folder where the file should be: no one can write it
    TIniFile onFolder(path_);
    onFolder.WriteString("LAST", "A", "1");
    EXPECT_FALSE(onFolder.UpdateFile());
    EXPECT_TRUE(fs::is_directory(path_));
}

}  // namespace
