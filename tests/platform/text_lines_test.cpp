#include "platform/text_lines.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct LinesCase {
    std::string bytes;
    Lines expected;
};

class SplitTextLinesCase : public testing::TestWithParam<LinesCase> {};

TEST_P(SplitTextLinesCase, ReadsLikeTextMode) { EXPECT_EQ(SplitTextLines(GetParam().bytes), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Table, SplitTextLinesCase,
    testing::Values(LinesCase{"", {}},                                    // empty text: no line
                    LinesCase{"a", {"a"}},                                // last line without line end
                    LinesCase{"a\n", {"a"}},                              // final line end adds no line
                    LinesCase{"a\r\nb\r\n", {"a", "b"}},                  // CR LF
                    LinesCase{"a\nb", {"a", "b"}},                        // LF alone
                    LinesCase{"\n", {""}},                                // one empty line
                    LinesCase{"\r\n\r\n", {"", ""}},                      // two empty lines
                    LinesCase{"a\n\nb\n", {"a", "", "b"}},                // empty line inside
                    LinesCase{"a\rb\n", {"a\rb"}},                        // lone CR is kept
                    LinesCase{"a\r", {"a\r"}},                            // CR at the very end is kept
                    LinesCase{"a\r\r\nb", {"a\r", "b"}},                  // only the CR before LF goes
                    LinesCase{"a\nb\x1A" "c\nd", {"a", "b"}},             // 0x1A ends the text
                    LinesCase{"a\n\x1A\n", {"a"}},                        // ... also right after a line end
                    LinesCase{"\x1A" "a", {}},                            // ... also at the start
                    LinesCase{std::string("a\0b\n", 4), {std::string("a\0b", 3)}},  // NUL is plain data
                    LinesCase{" a \t\n", {" a \t"}}));                    // blanks stay

TEST(ReadTextFileLines, ReadsAFileAndGivesNothingForAMissingOne) {
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) /
                                       ("text_lines_test_" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream file(path, std::ios::binary);
        file << "\xCA\xCE\xD2\r\nline\rwith CR\r\n\r\nlast";
    }
    EXPECT_EQ(ReadTextFileLines(path.string()), (Lines{"\xCA\xCE\xD2", "line\rwith CR", "", "last"}));
    std::filesystem::remove(path);
    EXPECT_TRUE(ReadTextFileLines(path.string()).empty());
}

}  // namespace
