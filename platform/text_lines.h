#pragma once
#include <string>
#include <string_view>
#include <vector>

// Text-mode line reading: LF ends a line, a CR right before LF goes with it, any other CR is
// kept, a byte 0x1A ends the text, a last line without line end is read, and a line end at the
// very end adds no empty line.

// Hands each line to visit as a view into bytes, first to last, without copying it.
template <typename Visit>
void ForEachTextLine(std::string_view bytes, Visit&& visit)
{
    bytes = bytes.substr(0, bytes.find('\x1A'));
    while (!bytes.empty()) {
        const std::size_t lineFeed = bytes.find('\n');
        std::string_view line = bytes.substr(0, lineFeed);
        if (lineFeed == std::string_view::npos) {
            bytes = {};
        } else {
            bytes.remove_prefix(lineFeed + 1);
            if (line.ends_with('\r')) line.remove_suffix(1);
        }
        visit(line);
    }
}

std::vector<std::string> SplitTextLines(std::string_view bytes);

// The same over a file; a file that cannot be opened delivers no line.
std::vector<std::string> ReadTextFileLines(const std::string& path);
