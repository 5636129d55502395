/*
 * Table-driven checks of three text helpers. Trim takes blanks and control bytes off both ends and
 * keeps the inner bytes. AnsiUpperCase raises each small letter of the Windows-1251 code page, one
 * byte at a time, and leaves every other byte value as it is. FloatToStr writes a double with at
 * most 15 significant digits: it uses a whole or fixed form in a middle range, an upper-case
 * exponent from 1E15 up and below 0.0001, and INF or NAN for the special values.
 */
#include "platform/text_routines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/cp1251.h"

namespace {

struct TextCase {
    std::string input;
    std::string expected;
};

class TrimCase : public testing::TestWithParam<TextCase> {};

TEST_P(TrimCase, TakesOffBlanksAndControlBytesAtBothEnds) {
    EXPECT_EQ(Trim(GetParam().input), GetParam().expected);
}

// The row holding NUL bytes uses the length-taking constructor, because a plain literal would end
// at the first NUL. The 0x21, 0xA0 and DEL (0x7F) rows show that only bytes up to the space are
// cut; DEL is kept although it is a control byte.
INSTANTIATE_TEST_SUITE_P(Table, TrimCase,
                         testing::Values(TextCase{"", ""}, TextCase{" \t\r\n", ""},
                                         TextCase{"  КОТ  ", "КОТ"}, TextCase{"a b", "a b"},
                                         TextCase{std::string("\0\x01x\x1F\x20", 5), "x"},
                                         TextCase{"\x21x\x21", "\x21x\x21"},
                                         TextCase{"\xA0x\xA0", "\xA0x\xA0"},  // no-break space is no blank here
                                         TextCase{"\x7Fx", "\x7Fx"}));

// Every small letter of the code page that has its capital there.
const char* const kSmallLetters = "abcdefghijklmnopqrstuvwxyzабвгдеёжзийклмнопрстуфхцчшщъыьэюяђѓљњќћџўјґєїіѕ";
// Both literals are UTF-8 source and are converted to the code page before use, so character i
// here is the capital of character i of kSmallLetters.
const char* const kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯЂЃЉЊЌЋЏЎЈҐЄЇІЅ";

TEST(AnsiUpperCase, TurnsEverySmallLetterIntoItsCapital) {
    EXPECT_EQ(AnsiUpperCase(Utf8ToCp1251(kSmallLetters)), Utf8ToCp1251(kCapitals));
}

TEST(AnsiUpperCase, LeavesEveryOtherByteUnchanged) {
    const std::string smallLetters = Utf8ToCp1251(kSmallLetters);
    // Each of the 256 byte values is tried alone. The small letters are skipped because the test
    // above covers them.
    for (unsigned code = 0; code < 256; ++code) {
        const std::string byte(1, static_cast<char>(code));
        if (smallLetters.find(byte) != std::string::npos) continue;
        EXPECT_EQ(AnsiUpperCase(byte), byte) << "code " << code;
    }
    // µ has no capital in the code page, so it must stay. It is spelled out as a character here,
    // and the loop covers its byte as well.
    EXPECT_EQ(AnsiUpperCase(Utf8ToCp1251("µ")), Utf8ToCp1251("µ"));
}

TEST(AnsiUpperCase, KeepsLengthAndInnerBytes) {
    EXPECT_EQ(AnsiUpperCase(Utf8ToCp1251(" кот-Ёж 7\t")), Utf8ToCp1251(" КОТ-ЁЖ 7\t"));
    // A NUL in the middle does not end the work: the length is kept and the byte after it is still
    // raised.
    EXPECT_EQ(AnsiUpperCase(std::string("a\0b", 3)), std::string("A\0B", 3));
}

struct FloatCase {
    double value;
    const char* expected;
};

class FloatToStrCase : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatToStrCase, WritesGeneralFormat) { EXPECT_EQ(FloatToStr(GetParam().value), GetParam().expected); }

// 0.1 + 0.2 is not exactly 0.3 in binary, but it prints as 0.3 because only 15 significant digits
// are written. -0.0 prints without its sign. 999999999999999 (15 digits) is still written whole,
// while 1e15 is the first value given in exponent form.
INSTANTIATE_TEST_SUITE_P(
    Table, FloatToStrCase,
    testing::Values(FloatCase{3, "3"}, FloatCase{-2, "-2"}, FloatCase{0, "0"}, FloatCase{-0.0, "0"},
                    FloatCase{-100, "-100"}, FloatCase{1024, "1024"}, FloatCase{2147483647, "2147483647"},
                    FloatCase{999999999999999, "999999999999999"}, FloatCase{1e15, "1E15"},
                    FloatCase{1e20, "1E20"}, FloatCase{-1.25e20, "-1.25E20"}, FloatCase{0.5, "0.5"},
                    FloatCase{-2.75, "-2.75"}, FloatCase{0.1 + 0.2, "0.3"}, FloatCase{1.0 / 3, "0.333333333333333"},
                    FloatCase{2.0 / 3, "0.666666666666667"}, FloatCase{123456.789, "123456.789"},
                    FloatCase{0.0001, "0.0001"}, FloatCase{0.00001, "1E-5"}, FloatCase{1.5e-7, "1.5E-7"},
                    FloatCase{std::numeric_limits<double>::infinity(), "INF"},
                    FloatCase{-std::numeric_limits<double>::infinity(), "-INF"},
                    FloatCase{std::nan(""), "NAN"}));

}  // namespace
