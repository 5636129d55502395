#include "platform/text_routines.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/cp1251.h"

namespace {

bool IsBlankOrControl(char byte) { return static_cast<unsigned char>(byte) <= 0x20; }

// The capital of a small letter of the code page's alphabets (Latin, Russian and the other
// Cyrillic letters), or the code point itself.
char32_t CapitalOf(char32_t codePoint) {
    if (codePoint >= U'a' && codePoint <= U'z') return codePoint - 0x20;
    if (codePoint >= 0x0430 && codePoint <= 0x044F) return codePoint - 0x20;  // а..я
    if (codePoint >= 0x0450 && codePoint <= 0x045F) return codePoint - 0x50;  // ѐ..џ
    if (codePoint == 0x0491) return 0x0490;                                   // ґ
    return codePoint;
}

// Byte to byte: a small letter becomes its capital only when the code page holds that capital.
std::array<unsigned char, 256> BuildUpperCaseTable() {
    std::array<unsigned char, 256> table{};
    for (unsigned code = 0; code < 256; ++code) {
        unsigned char capital = 0;
        const char32_t capitalCodePoint = CapitalOf(Cp1251ToCodePoint(static_cast<unsigned char>(code)));
        table[code] = CodePointToCp1251(capitalCodePoint, capital) ? capital
                                                                    : static_cast<unsigned char>(code);
    }
    return table;
}

// At most 15 significant digits, as the general number format writes them: the digits without
// trailing zeros and the decimal exponent of the first one (value = d.ddd x 10^exponent).
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

DecimalDigits ToFifteenDigits(double magnitude) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);  // "d.dddddddddddddde+XX"
    const std::string text = buffer;
    const std::size_t exponentMark = text.find('e');
    DecimalDigits result;
    result.digits = text.substr(0, 1) + text.substr(2, exponentMark - 2);
    result.exponent = std::atoi(text.c_str() + exponentMark + 1);
    while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
    return result;
}

std::string FixedNotation(const DecimalDigits& number) {
    const int digitsBeforePoint = number.exponent + 1;
    const int digitCount = static_cast<int>(number.digits.size());
    if (digitsBeforePoint <= 0) {
        return "0." + std::string(static_cast<std::size_t>(-digitsBeforePoint), '0') + number.digits;
    }
    if (digitsBeforePoint >= digitCount) {
        return number.digits + std::string(static_cast<std::size_t>(digitsBeforePoint - digitCount), '0');
    }
    return number.digits.substr(0, static_cast<std::size_t>(digitsBeforePoint)) + "." +
           number.digits.substr(static_cast<std::size_t>(digitsBeforePoint));
}

std::string ScientificNotation(const DecimalDigits& number) {
    std::string text = number.digits.substr(0, 1);
    if (number.digits.size() > 1) {
        text += '.';
        text.append(number.digits, 1);
    }
    return text + "E" + std::to_string(number.exponent);
}

}  // namespace

std::string Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlankOrControl(text[begin])) ++begin;
    while (end > begin && IsBlankOrControl(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string AnsiUpperCase(std::string_view text) {
    static const std::array<unsigned char, 256> upperCase = BuildUpperCaseTable();
    std::string result(text);
    for (char& byte : result) byte = static_cast<char>(upperCase[static_cast<unsigned char>(byte)]);
    return result;
}

std::string FloatToStr(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";

    const DecimalDigits number = ToFifteenDigits(std::fabs(value));
    // Fixed notation while the whole part has at most 15 digits and the value is at least 0.0001.
    const bool fixed = number.exponent < 15 && number.exponent >= -4;
    const std::string text = fixed ? FixedNotation(number) : ScientificNotation(number);
    return value < 0 ? "-" + text : text;
}
