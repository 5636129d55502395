// Writes the shipped dictionary: reads a UTF-8 list of "WORD<TAB>description" lines (the output
// of build_dictionary.py) and stores it as the program's dictionary file, in Windows-1251 and
// through the engine's own writer, so that it loads exactly as any saved dictionary.
//
//   write_dictionary <word list> <dictionary file>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "engine/dictionary_file.h"
#include "platform/cp1251.h"
#include "platform/file_routines.h"
#include "platform/text_lines.h"

namespace {

// Adds one "WORD<TAB>description" line; false, with a message, when it cannot be stored as it
// would read back.
bool AddListLine(const std::string& utf8Line, size_t lineNumber, DescriptionMap& descriptions) {
    const size_t tab = utf8Line.find('\t');
    const std::string word = Utf8ToCp1251(utf8Line.substr(0, tab));
    const std::string description =
        tab == std::string::npos ? std::string() : Utf8ToCp1251(utf8Line.substr(tab + 1));
    if (word.empty() || word.find_first_of(" \t\r") != std::string::npos) {
        std::fprintf(stderr, "line %zu: the word is empty or holds a blank\n", lineNumber);
        return false;
    }
    if (!descriptions.emplace(word, description).second) {
        std::fprintf(stderr, "line %zu: the word is listed twice\n", lineNumber);
        return false;
    }
    return true;
}

std::optional<DescriptionMap> ReadWordList(const std::string& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return std::nullopt;
    }
    DescriptionMap descriptions;
    size_t lineNumber = 0;
    for (const std::string& line : SplitTextLines(*text)) {
        if (!AddListLine(line, ++lineNumber, descriptions)) {
            return std::nullopt;
        }
    }
    return descriptions;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_dictionary <word list> <dictionary file>\n");
        return 2;
    }
    try {
        const std::optional<DescriptionMap> descriptions = ReadWordList(argv[1]);
        if (!descriptions) {
            return 1;
        }
        if (!StoreDictionaryFile(argv[2], *descriptions)) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
        std::printf("%zu words written to %s\n", descriptions->size(), argv[2]);
    } catch (const std::exception& error) {   // EncodingError: a character outside Windows-1251
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
