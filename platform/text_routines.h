#pragma once
#include <string>
#include <string_view>

// Takes every byte of code 0x20 or less off both ends.
std::string Trim(std::string_view text);

// Upper case over Windows-1251: every small letter that has a capital in the code page.
std::string AnsiUpperCase(std::string_view text);

// Whole-number text as the number-to-text routine writes it ("3", "-2", "0"); other
// values in general format with at most 15 significant digits.
std::string FloatToStr(double value);
