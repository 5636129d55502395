#include "platform/cp1251.h"

#include <cstddef>
#include <cstdio>

namespace {

// Codes 0x80 to 0xBF; 0x98 has no character in the code page and stands for the C1 control U+0098.
constexpr char16_t kCodes80ToBF[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
};

// А (0xC0) to я (0xFF) lie in one run, as U+0410 to U+044F do.
constexpr unsigned char kFirstCyrillicByte = 0xC0;
constexpr char32_t kFirstCyrillicCodePoint = 0x0410;
constexpr char32_t kLastCyrillicCodePoint = 0x044F;

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

[[noreturn]] void ThrowNoCode(char32_t codePoint) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(codePoint));
    // C1 controls are named by their number only; a printable character is shown as well.
    std::string named = hex;
    if (codePoint >= 0xA0) {
        std::string character;
        AppendUtf8(character, codePoint);
        named = "'" + character + "' (" + hex + ")";
    }
    throw EncodingError("Знак " + named + " не входит в кодировку Windows-1251");
}

// Names where the bad sequence starts as a reader counts: from 1, in bytes for UTF-8 and in
// characters for UTF-16. Every UTF-16 unit before it is a whole character, since a pair that
// makes a character beyond U+FFFF has no Windows-1251 code and stops the conversion first.
[[noreturn]] void ThrowMalformed(const char* encoding, const char* unitName, std::size_t offset) {
    throw EncodingError(std::string("Искажённый текст ") + encoding + " (" + std::to_string(offset + 1) + "-й " +
                        unitName + ")");
}

[[noreturn]] void ThrowMalformedUtf8(std::size_t offset) { ThrowMalformed("UTF-8", "байт", offset); }
[[noreturn]] void ThrowMalformedUtf16(std::size_t offset) { ThrowMalformed("UTF-16", "знак", offset); }

unsigned char ToCp1251OrThrow(char32_t codePoint) {
    unsigned char byte = 0;
    if (!CodePointToCp1251(codePoint, byte)) ThrowNoCode(codePoint);
    return byte;
}

bool IsSurrogate(char32_t codePoint) { return codePoint >= 0xD800 && codePoint <= 0xDFFF; }

// Decodes the code point starting at text[pos] and advances pos past it. Refuses truncated
// sequences, stray continuation bytes, overlong forms, surrogates and values above U+10FFFF.
char32_t NextUtf8CodePoint(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;

    int continuationCount = 0;
    char32_t codePoint = 0;
    char32_t smallestAllowed = 0;
    if ((lead & 0xE0) == 0xC0) {
        continuationCount = 1;
        codePoint = lead & 0x1F;
        smallestAllowed = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        continuationCount = 2;
        codePoint = lead & 0x0F;
        smallestAllowed = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        continuationCount = 3;
        codePoint = lead & 0x07;
        smallestAllowed = 0x10000;
    } else {
        ThrowMalformedUtf8(start);
    }
    for (int i = 0; i < continuationCount; ++i) {
        if (pos >= text.size()) ThrowMalformedUtf8(start);
        const auto next = static_cast<unsigned char>(text[pos++]);
        if ((next & 0xC0) != 0x80) ThrowMalformedUtf8(start);
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < smallestAllowed || codePoint > 0x10FFFF || IsSurrogate(codePoint)) {
        ThrowMalformedUtf8(start);
    }
    return codePoint;
}

// The same over UTF-16: a surrogate must be half of a well-formed pair.
char32_t NextUtf16CodePoint(std::u16string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    const char32_t unit = text[pos++];
    if (!IsSurrogate(unit)) return unit;
    if (unit >= 0xDC00 || pos >= text.size()) ThrowMalformedUtf16(start);
    const char32_t low = text[pos++];
    if (low < 0xDC00 || low > 0xDFFF) ThrowMalformedUtf16(start);
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}

template <typename TextView, typename DecodeNext>
std::string UnicodeToCp1251(TextView text, DecodeNext decodeNext) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        bytes += static_cast<char>(ToCp1251OrThrow(decodeNext(text, pos)));
    }
    return bytes;
}

}  // namespace

char32_t Cp1251ToCodePoint(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= kFirstCyrillicByte) return kFirstCyrillicCodePoint + (byte - kFirstCyrillicByte);
    return kCodes80ToBF[byte - 0x80];
}

bool CodePointToCp1251(char32_t codePoint, unsigned char& byte) {
    if (codePoint < 0x80) {
        byte = static_cast<unsigned char>(codePoint);
        return true;
    }
    if (codePoint >= kFirstCyrillicCodePoint && codePoint <= kLastCyrillicCodePoint) {
        byte = static_cast<unsigned char>(kFirstCyrillicByte + (codePoint - kFirstCyrillicCodePoint));
        return true;
    }
    for (unsigned index = 0; index < 64; ++index) {
        if (kCodes80ToBF[index] == codePoint) {
            byte = static_cast<unsigned char>(0x80 + index);
            return true;
        }
    }
    return false;
}

std::u16string Cp1251ToUtf16(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        text += static_cast<char16_t>(Cp1251ToCodePoint(static_cast<unsigned char>(byte)));
    }
    return text;
}

std::string Utf16ToCp1251(std::u16string_view text) { return UnicodeToCp1251(text, NextUtf16CodePoint); }

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size() * 2);
    for (char byte : bytes) AppendUtf8(utf8, Cp1251ToCodePoint(static_cast<unsigned char>(byte)));
    return utf8;
}

std::string Utf8ToCp1251(std::string_view utf8) { return UnicodeToCp1251(utf8, NextUtf8CodePoint); }
