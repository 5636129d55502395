/*
 * Joins list items with blanks, splits them again, and breaks a text into lines. Together these
 * carry the exclusion list through one value of the state file and back into list items.
 */
#include "ui/snapshot_text.h"

std::string ListToSpaces(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        // {"A", "", "B"} gives "A  B", while {"", "A"} gives only "A".
        if (!text.empty()) text += ' ';
        text += item;
    }
    return text;
}

std::string SpacesToLines(std::string_view text) {
    std::string lines;
    // The pieces are untrimmed. "  A" splits into {"", "A"}, and the empty first line adds no line
    // feed, so the result is "A".
    for (const std::string& piece : SplitString(text, " ", false)) {
        if (!lines.empty()) lines += '\n';
        lines += piece;
    }
    return lines;
}

std::vector<std::string> SplitString(std::string_view text, std::string_view separator, bool trim) {
    std::vector<std::string> pieces;
    const auto add = [&](std::string_view piece) {
        pieces.push_back(trim ? TrimString(piece) : std::string(piece));
    };
    std::size_t p = text.find(separator);
    // Without a separator, a non-empty text is one piece and an empty text is none.
    if (p == std::string_view::npos) {
        if (!text.empty()) add(text);
        return pieces;
    }
    if (p > 0) add(text.substr(0, p));
    const std::size_t d = separator.size();
    // Each turn takes the piece between two consecutive separators. For "A,,B" with ",": p = 1, q
    // = 2 gives "", and the tail then gives "B".
    for (std::size_t q = text.find(separator, p + d); q != std::string_view::npos;
         p = q, q = text.find(separator, p + d)) {
        add(text.substr(p + d, q - p - d));
    }
    // A last piece exists only if something follows the last separator.
    if (p + d < text.size()) add(text.substr(p + d));
    return pieces;
}

std::string TrimString(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(blanks);
    // Here last ≥ first, since at least one non-blank character exists.
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> LinesToItems(std::string_view text) {
    std::vector<std::string> items;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            items.emplace_back(text.substr(pos));
            break;
        }
        items.emplace_back(text.substr(pos, end - pos));
        pos = end + 1;
        // CR LF counts as one break. "A\r\nB" gives A, B; "A\n" gives only A, because pos reaches
        // the end.
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    }
    return items;
}
