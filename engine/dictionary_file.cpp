#include "engine/dictionary_file.h"

#include <optional>

#include "platform/file_routines.h"
#include "platform/text_lines.h"

namespace {

constexpr char EndOfTextByte = '\x1A';

// Byte i is stored shifted by the low eight bits of i; direction +1 encodes, -1 decodes.
void ShiftBytesInPlace(std::string& bytes, int direction) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned shift = static_cast<unsigned>(i & 0xFF);
        const auto byte = static_cast<unsigned char>(bytes[i]);
        bytes[i] = static_cast<char>((byte + static_cast<unsigned>(direction) * shift) & 0xFF);
    }
}

std::string ShiftBytes(std::string_view bytes, int direction) {
    std::string shifted(bytes);
    ShiftBytesInPlace(shifted, direction);
    return shifted;
}

// Sets the word's description, the last one given winning. The file is written in the map's
// order, so a word normally goes at the end of the map, where it is put without a search.
void SetDescription(DescriptionMap& descriptions, std::string_view word, std::string_view description) {
    if (descriptions.empty() || descriptions.rbegin()->first < word) {
        descriptions.emplace_hint(descriptions.end(), word, description);
        return;
    }
    descriptions.insert_or_assign(std::string(word), std::string(description));
}

// The word is the text before the first blank or tab; the description everything after that
// one separator. A line without one is both word and description.
void AddEntry(std::string_view line, Dictionary& dict, DescriptionMap& descriptions) {
    const size_t separator = line.find_first_of(" \t");
    if (separator == std::string_view::npos) {
        dict.AddWord(line);
        SetDescription(descriptions, line, line);
        return;
    }
    const std::string_view word = line.substr(0, separator);
    dict.AddWord(word);
    SetDescription(descriptions, word, line.substr(separator + 1));
}

// A description written on one line: every line break (CR LF or a lone LF) becomes one blank,
// and the end-of-text byte, which would cut off every later entry on reading, becomes one too.
std::string OneLineDescription(const std::string& description) {
    std::string line;
    line.reserve(description.size());
    for (size_t i = 0; i < description.size(); ++i) {
        const char byte = description[i];
        if (byte == '\r' && i + 1 < description.size() && description[i + 1] == '\n') {
            continue;   // the LF that follows gives the blank
        }
        line.push_back(byte == '\n' || byte == EndOfTextByte ? ' ' : byte);
    }
    return line;
}

}  // namespace

DictionaryFileError::DictionaryFileError(const std::string& path)
    : std::runtime_error("cannot open or read the dictionary file: " + path), path_(path) {}

std::string EncodeBytes(std::string_view plain) { return ShiftBytes(plain, +1); }

std::string DecodeBytes(std::string_view stored) { return ShiftBytes(stored, -1); }

void ParseDictionaryText(std::string_view plain, Dictionary& dict, DescriptionMap& descriptions) {
    ForEachTextLine(plain, [&](std::string_view line) { AddEntry(line, dict, descriptions); });
}

std::string FormatDictionaryText(const DescriptionMap& descriptions) {
    std::string text;
    bool first = true;
    for (const auto& [word, description] : descriptions) {
        if (!first) {
            text += "\r\n";
        }
        first = false;
        text += word;
        text += '\t';
        text += OneLineDescription(description);
    }
    return text;
}

void LoadDictionaryFile(const std::string& path, Dictionary& dict, DescriptionMap& descriptions) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        throw DictionaryFileError(path);
    }
    ShiftBytesInPlace(*bytes, -1);
    ParseDictionaryText(*bytes, dict, descriptions);
}

bool StoreDictionaryFile(const std::string& path, const DescriptionMap& descriptions) {
    return WriteFileAtomically(path, EncodeBytes(FormatDictionaryText(descriptions)));
}
