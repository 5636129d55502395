/*
 * Checks the control-character helpers: OneLineText makes text one line and moves a cursor
 * position to match, and SplitAtControls breaks text into the pieces between control characters,
 * dropping empty ones.
 */
#include "platform/control_chars.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

struct OneLineCase {
    std::string text;
    std::size_t pos;
    std::string line;
    std::size_t linePos;
};

class OneLine : public testing::TestWithParam<OneLineCase> {};

// The position goes in by reference and comes back moved. In "first\r\nsecond" at 13, the two-byte
// break becomes one blank, so 13 becomes 12. In "\r\nname\n" at 7, the two leading controls are
// dropped, giving 4.
TEST_P(OneLine, DropsControlsAtTheEndsAndJoinsInnerRunsWithOneBlank) {
    std::size_t pos = GetParam().pos;
    EXPECT_EQ(OneLineText(GetParam().text, pos), GetParam().line);
    EXPECT_EQ(pos, GetParam().linePos);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OneLine,
    testing::Values(OneLineCase{"no break", 3, "no break", 3},
                    OneLineCase{"first\r\nsecond", 13, "first second", 12},
                    OneLineCase{"\r\nname\n", 7, "name", 4},
                    OneLineCase{"\r\n", 2, "", 0},
                    OneLineCase{"a\x7f\x98" "b\tc\x01", 6, "a b c", 5},
                    // A paste inside the text: the cursor stays right after what was pasted.
                    OneLineCase{"ab\nX\ncd", 5, "ab X cd", 5},
                    OneLineCase{"ab\nX\ncd", 4, "ab X cd", 4},
                    OneLineCase{"ab\nX\ncd", 2, "ab X cd", 2},
                    OneLineCase{"ab\r\nX", 3, "ab X", 3}));

TEST(SplitAtControls, GivesTheNonEmptyStretchesBetweenControls) {
    EXPECT_EQ(SplitAtControls("\r\none two\r\n\r\nthree\x98" "four\x7f"),
              (std::vector<std::string>{"one two", "three", "four"}));
    EXPECT_TRUE(SplitAtControls("\n\t\n").empty());
}

}  // namespace
