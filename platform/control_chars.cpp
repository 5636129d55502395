/*
 * Finds control characters, cuts text at them, or folds text onto one line while keeping a cursor
 * position in step.
 */
#include "platform/control_chars.h"

#include <utility>

namespace {

// The end of the run of control characters that starts at begin.
std::size_t EndOfControls(std::string_view text, std::size_t begin) {
    while (begin < text.size() && IsControlChar(text[begin])) ++begin;
    return begin;
}

}  // namespace

bool IsControlChar(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code < 0x20 || code == 0x7F || code == 0x98;
}

std::vector<std::string> SplitAtControls(std::string_view text) {
    std::vector<std::string> pieces;
    std::string piece;
    for (const char byte : text) {
        if (!IsControlChar(byte)) {
            piece += byte;
        } else if (!piece.empty()) {
            pieces.push_back(std::move(piece));
            piece.clear();
        }
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

std::string OneLineText(std::string_view text, std::size_t& pos) {
    std::string line;
    std::size_t newPos = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (!IsControlChar(text[i])) {
            if (i == pos) newPos = line.size();
            line += text[i++];
            continue;
        }
        const std::size_t end = EndOfControls(text, i);
        if (pos == i) newPos = line.size();
        // A run at the very end adds no blank, because its end equals the text size.
        if (!line.empty() && end < text.size()) line += ' ';
        // Example: "\nab\t\tc" with pos 4, inside the tab run 3..5, gives "ab c" with pos 3, just
        // after the blank.
        if (pos > i && pos < end) newPos = line.size();
        i = end;
    }
    // A pos at or past the end of the text goes to the end of the line.
    pos = pos >= text.size() ? line.size() : newPos;
    return line;
}
