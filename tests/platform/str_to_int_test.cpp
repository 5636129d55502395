/*
 * Checks StrToInt, which turns text into an int or throws EConvertError with a message that quotes
 * the text. One table lists texts that convert, with the values they give, and the other lists
 * texts that must throw.
 */
#include "platform/str_to_int.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ValidCase {
    const char* text;
    int expected;
};

class StrToIntValid : public testing::TestWithParam<ValidCase> {};

TEST_P(StrToIntValid, Converts) { EXPECT_EQ(StrToInt(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Table, StrToIntValid,
    testing::Values(ValidCase{"12", 12}, ValidCase{" 12", 12}, ValidCase{"   7", 7}, ValidCase{"+7", 7},
                    ValidCase{"-7", -7}, ValidCase{"0", 0}, ValidCase{"-0", 0}, ValidCase{"007", 7},
                    ValidCase{"2147483647", 2147483647}, ValidCase{"-2147483648", -2147483647 - 1},
                    ValidCase{"$1F", 31}, ValidCase{"x1f", 31}, ValidCase{"X1F", 31}, ValidCase{"0x1F", 31},
                    ValidCase{"0XaB", 171}, ValidCase{"-0x1F", -31}, ValidCase{"+$10", 16},
                    ValidCase{" -$A", -10}, ValidCase{"$7FFFFFFF", 2147483647},
                    ValidCase{"$80000000", -2147483647 - 1}, ValidCase{"$FFFFFFFF", -1},
                    ValidCase{"-$FFFFFFFF", 1}, ValidCase{"$000000000001", 1}));

class StrToIntInvalid : public testing::TestWithParam<std::string> {};

TEST_P(StrToIntInvalid, RaisesConvertErrorQuotingTheText) {
    try {
        const int value = StrToInt(GetParam());
        FAIL() << "'" << GetParam() << "' gave " << value;
    } catch (const EConvertError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + GetParam() + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StrToIntInvalid,
                         testing::Values("", " ", "12 ", "1 2", "- 5", "+-5", "--5", "+", "-", "$", "x", "0x",
                                         "-$", "$ 1", "$G", "0x1G", "00x1", "$-1", "1e3", "3.0", "2147483648",
                                         "-2147483649", "99999999999999999999", "$100000000", "1F", "\t12",
                                         "12\n", "7x7", "5x5", "\xB3\xB2"));

}  // namespace
