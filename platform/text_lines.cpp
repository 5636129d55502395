#include "platform/text_lines.h"

#include "platform/file_routines.h"

std::vector<std::string> SplitTextLines(std::string_view bytes) {
    const std::size_t endOfText = bytes.find('\x1A');
    if (endOfText != std::string_view::npos) bytes = bytes.substr(0, endOfText);

    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t lineFeed = bytes.find('\n');
        std::string_view line = bytes.substr(0, lineFeed);
        if (lineFeed == std::string_view::npos) {
            bytes = {};
        } else {
            bytes.remove_prefix(lineFeed + 1);
            if (line.ends_with('\r')) line.remove_suffix(1);
        }
        lines.emplace_back(line);
    }
    return lines;
}

std::vector<std::string> ReadTextFileLines(const std::string& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    return bytes ? SplitTextLines(*bytes) : std::vector<std::string>{};
}
