/*
 * Checks conversion between the CP1251 code page and UTF-8 and UTF-16. It covers round trips of
 * all 256 bytes, agreement with the system's iconv, a table of known codes, and refusal of
 * characters the code page lacks or of malformed input, with EncodingError messages that name the
 * character or the position. Byte 0x98 has no character in the code page, and the tests expect it
 * to map to U+0098.
 */
#include "platform/cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <functional>
#include <string>

namespace {

// The cast keeps codes above 127 as that raw byte whatever the signedness of char.
std::string Byte(unsigned code) { return std::string(1, static_cast<char>(code)); }

std::string AllBytes() {
    std::string bytes;
    for (unsigned code = 0; code < 256; ++code) bytes += Byte(code);
    return bytes;
}

TEST(Cp1251, EveryByteSurvivesTheRoundTripThroughUtf8AndUtf16) {
    const std::string bytes = AllBytes();
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(bytes)), bytes);
    EXPECT_EQ(Utf16ToCp1251(Cp1251ToUtf16(bytes)), bytes);
    // A size of 256 means each byte becomes exactly one UTF-16 unit.
    EXPECT_EQ(Cp1251ToUtf16(bytes).size(), 256u);
}

TEST(Cp1251, CodesAgreeWithTheSystemConverter) {
    iconv_t converter = iconv_open("UTF-8", "CP1251");
    if (converter == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "iconv has no CP1251";
    for (unsigned code = 0; code < 256; ++code) {
        if (code == 0x98) continue;  // no character in the code page; checked below
        std::string in = Byte(code);
        // Eight bytes hold any single UTF-8 character, which takes at most four.
        char out[8] = {};
        char* inPtr = in.data();
        char* outPtr = out;
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        ASSERT_NE(iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<std::size_t>(-1))
            << "code " << code;
        // outPtr has advanced past what iconv wrote, so the string holds just those bytes.
        EXPECT_EQ(Cp1251ToUtf8(Byte(code)), std::string(out, outPtr)) << "code " << code;
    }
    iconv_close(converter);
}

struct KnownCode {
    unsigned byte;
    const char* utf8;
};

class Cp1251KnownCode : public testing::TestWithParam<KnownCode> {};

TEST_P(Cp1251KnownCode, MapsBothWays) {
    EXPECT_EQ(Cp1251ToUtf8(Byte(GetParam().byte)), GetParam().utf8);
    EXPECT_EQ(Utf8ToCp1251(GetParam().utf8), Byte(GetParam().byte));
}

// The rows cover ASCII, DEL, the euro sign at 0x88, 0x98 as the two-byte UTF-8 form of U+0098, the
// Ukrainian letters, and both ends of the upper and lower Cyrillic ranges.
INSTANTIATE_TEST_SUITE_P(Table, Cp1251KnownCode,
                         testing::Values(KnownCode{0x41, "A"}, KnownCode{0x7F, "\x7F"},
                                         KnownCode{0x88, "€"}, KnownCode{0x98, "\xC2\x98"},
                                         KnownCode{0xA8, "Ё"}, KnownCode{0xB8, "ё"},
                                         KnownCode{0xB9, "№"}, KnownCode{0xC0, "А"},
                                         KnownCode{0xDF, "Я"}, KnownCode{0xE0, "а"},
                                         KnownCode{0xFF, "я"}, KnownCode{0xA5, "Ґ"},
                                         KnownCode{0xB4, "ґ"}));

TEST(Cp1251, WordsConvertInBothDirections) {
    // К, О and Т become 0xCA, 0xCE and 0xD2, the blank stays 0x20, and ё and ж become 0xB8 and
    // 0xE6.
    EXPECT_EQ(Utf8ToCp1251("КОТ ёж"), "\xCA\xCE\xD2 \xB8\xE6");
    EXPECT_EQ(Cp1251ToUtf8("\xCA\xCE\xD2 \xB8\xE6"), "КОТ ёж");
    EXPECT_EQ(Utf16ToCp1251(u"Дар"), "\xC4\xE0\xF0");
}

class Cp1251Refusal : public testing::TestWithParam<const char*> {};

// The character sits between Cyrillic letters, so the refusal must come from mid-text. The message
// must quote it in single quotes and give its U+ code point.
TEST_P(Cp1251Refusal, NamesTheCharacterTheCodePageLacks) {
    const std::string character = GetParam();
    try {
        Utf8ToCp1251("КО" + character + "Т");
        FAIL() << "no error for " << character;
    } catch (const EncodingError& error) {
        EXPECT_NE(std::string(error.what()).find("'" + character + "'"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("U+"), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Cp1251Refusal, testing::Values("中", "😀", "Ω", "é", "ѝ"));

TEST(Cp1251, RefusesCharactersOutsideTheCodePageInUtf16) {
    EXPECT_THROW(Utf16ToCp1251(u"中"), EncodingError);
    // The emoji is a valid surrogate pair in UTF-16, so it must be refused as outside the code
    // page and not as malformed.
    EXPECT_THROW(Utf16ToCp1251(u"a😀"), EncodingError);
    EXPECT_THROW(Utf16ToCp1251(u"\u0080"), EncodingError);  // a C1 control other than U+0098
}

class MalformedUtf8 : public testing::TestWithParam<const char*> {};

// Each case is invalid UTF-8, so it must throw even where every decoded value would fit the code
// page.
TEST_P(MalformedUtf8, IsRefused) { EXPECT_THROW(Utf8ToCp1251(GetParam()), EncodingError); }

INSTANTIATE_TEST_SUITE_P(Table, MalformedUtf8,
                         testing::Values("\xD0",              // truncated
                                         "a\x80",             // stray continuation byte
                                         "\xD0\x41",          // missing continuation byte
                                         "\xC0\x80",          // overlong NUL
                                         "\xE0\x80\xAF",      // overlong '/'
                                         "\xED\xA0\x80",      // surrogate
                                         "\xF4\x90\x80\x80",  // above U+10FFFF
                                         "\xFF"));

TEST(Cp1251, RefusesUnpairedSurrogatesInUtf16) {
    // The cases are a lone high surrogate at the end, a lone low one before a letter, and a high
    // one followed by a letter that is no low surrogate.
    EXPECT_THROW(Utf16ToCp1251(std::u16string(1, char16_t{0xD800})), EncodingError);
    EXPECT_THROW(Utf16ToCp1251(std::u16string(1, char16_t{0xDC00}) + u"a"), EncodingError);
    EXPECT_THROW(Utf16ToCp1251(std::u16string(1, char16_t{0xD800}) + u"a"), EncodingError);
}

// A missing throw comes back as "no error", so it fails the comparison instead of passing
// silently.
std::string MalformedMessage(const std::function<void()>& convert) {
    try {
        convert();
    } catch (const EncodingError& error) {
        return error.what();
    }
    return "no error";
}

// The message counts as a reader does: from 1, bytes in UTF-8 and characters in UTF-16, up to
// where the bad sequence starts.
TEST(Cp1251, MalformedTextNamesWhereItGoesWrongCountingFromOne) {
    const std::u16string highAlone(1, char16_t{0xD800});
    const std::u16string lowAlone(1, char16_t{0xDC00});
    const struct {
        std::function<void()> convert;
        std::string message;
    } cases[] = {
        {[] { Utf8ToCp1251("\xFF"); }, "Искажённый текст UTF-8 (1-й байт)"},
        {[] { Utf8ToCp1251("к\xD0"); }, "Искажённый текст UTF-8 (3-й байт)"},          // к takes bytes 1 and 2
        {[] { Utf8ToCp1251("ab\xE0\x80\xAF"); }, "Искажённый текст UTF-8 (3-й байт)"},  // overlong, from its lead
        {[&] { Utf16ToCp1251(highAlone); }, "Искажённый текст UTF-16 (1-й знак)"},
        {[&] { Utf16ToCp1251(u"кот" + lowAlone); }, "Искажённый текст UTF-16 (4-й знак)"},
        {[&] { Utf16ToCp1251(u"ёж" + highAlone + u"a"); }, "Искажённый текст UTF-16 (3-й знак)"},
    };
    // In u"ёж" plus a high surrogate, ё and ж take one unit each, so the bad unit is the 3rd.
    // After "кот" the lone low surrogate is the 4th.
    for (const auto& c : cases) EXPECT_EQ(MalformedMessage(c.convert), c.message);
}

}  // namespace
