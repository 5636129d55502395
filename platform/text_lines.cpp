/*
 * Turns bytes, or a whole file, into owned line strings using ForEachTextLine's text-mode rules; a
 * file that cannot be read yields no lines.
 */
#include "platform/text_lines.h"

#include "platform/file_routines.h"

std::vector<std::string> SplitTextLines(std::string_view bytes) {
    std::vector<std::string> lines;
    ForEachTextLine(bytes, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::vector<std::string> ReadTextFileLines(const std::string& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    return bytes ? SplitTextLines(*bytes) : std::vector<std::string>{};
}
