#pragma once
// Windows-1251 is the text of the whole program: words, descriptions, cells and files.
// These convert it to and from Unicode at the edges (the window, UTF-8 files and arguments).
#include <stdexcept>
#include <string>
#include <string_view>

// Raised when a Unicode character has no Windows-1251 code. Never replaced by "?". Its text
// is UTF-8, since it names that character.
class EncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The Unicode code point of one Windows-1251 byte (all 256 codes map; 0x98 maps to U+0098).
char32_t Cp1251ToCodePoint(unsigned char byte);

// The Windows-1251 byte of a code point, or false when the code page cannot hold it.
bool CodePointToCp1251(char32_t codePoint, unsigned char& byte);

std::u16string Cp1251ToUtf16(std::string_view bytes);
std::string Utf16ToCp1251(std::u16string_view text);   // throws EncodingError
std::string Cp1251ToUtf8(std::string_view bytes);
std::string Utf8ToCp1251(std::string_view utf8);        // throws EncodingError (also on malformed UTF-8)
