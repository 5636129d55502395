#include "platform/str_to_int.h"

#include <cstdint>
#include <optional>

namespace {

constexpr std::uint64_t kLargestHexValue = 0xFFFFFFFFu;
constexpr std::uint64_t kLargestPositiveDecimal = 2147483647u;
constexpr std::uint64_t kLargestNegativeDecimal = 2147483648u;

std::optional<unsigned> DigitValue(char character, unsigned base) {
    unsigned value = 0;
    if (character >= '0' && character <= '9') {
        value = static_cast<unsigned>(character - '0');
    } else if (base == 16 && character >= 'a' && character <= 'f') {
        value = static_cast<unsigned>(character - 'a' + 10);
    } else if (base == 16 && character >= 'A' && character <= 'F') {
        value = static_cast<unsigned>(character - 'A' + 10);
    } else {
        return std::nullopt;
    }
    return value;
}

// Consumes a hexadecimal prefix ("$", "x", "X", "0x", "0X") and tells whether there was one.
bool SkipHexPrefix(std::string_view& rest) {
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        rest.remove_prefix(1);
        return true;
    }
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        rest.remove_prefix(2);
        return true;
    }
    return false;
}

// The magnitude of a non-empty run of digits that fills the whole rest, or nothing when a byte is
// no digit or the value grows past the limit.
std::optional<std::uint64_t> ParseDigits(std::string_view digits, unsigned base, std::uint64_t limit) {
    if (digits.empty()) return std::nullopt;
    std::uint64_t magnitude = 0;
    for (char character : digits) {
        const std::optional<unsigned> digit = DigitValue(character, base);
        if (!digit) return std::nullopt;
        magnitude = magnitude * base + *digit;
        if (magnitude > limit) return std::nullopt;
    }
    return magnitude;
}

std::optional<int> ParseInteger(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    bool negative = false;
    if (text.starts_with('-') || text.starts_with('+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (SkipHexPrefix(text)) {
        // Hexadecimal covers all 32 bits: "$FFFFFFFF" is -1, and a sign negates that pattern.
        const std::optional<std::uint64_t> magnitude = ParseDigits(text, 16, kLargestHexValue);
        if (!magnitude) return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(negative ? 0u - *magnitude : *magnitude);
        return static_cast<int>(static_cast<std::int32_t>(bits));
    }
    const std::optional<std::uint64_t> magnitude =
        ParseDigits(text, 10, negative ? kLargestNegativeDecimal : kLargestPositiveDecimal);
    if (!magnitude) return std::nullopt;
    const auto signedMagnitude = static_cast<std::int64_t>(*magnitude);
    return static_cast<int>(negative ? -signedMagnitude : signedMagnitude);
}

}  // namespace

int StrToInt(std::string_view text) {
    const std::optional<int> value = ParseInteger(text);
    if (!value) throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return *value;
}
