#pragma once
// The dictionary file: one "word<TAB>description" entry per line, stored on disk with a
// position-dependent byte transform (byte i + i mod 256).
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/dictionary.h"

// Word to description, ordered by the words' bytes as unsigned values.
using DescriptionMap = std::map<std::string, std::string>;

// A dictionary file that cannot be opened or read. path() is the full path.
class DictionaryFileError : public std::runtime_error {
public:
    explicit DictionaryFileError(const std::string& path);
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The stored form of plain bytes, and back.
std::string EncodeBytes(std::string_view plain);
std::string DecodeBytes(std::string_view stored);

// Splits plain text into entries and adds them to the tree and the map (the last line of a
// repeated word wins in the map).
void ParseDictionaryText(std::string_view plain, Dictionary& dict, DescriptionMap& descriptions);
// The plain text of the map: entries as word, tab, description, joined by CR LF, no final
// line break. A line break inside a description is written as one blank.
std::string FormatDictionaryText(const DescriptionMap& descriptions);

// Reads and decodes the file in memory (the file on disk is never rewritten by loading).
// Throws DictionaryFileError when the file cannot be opened or read.
void LoadDictionaryFile(const std::string& path, Dictionary& dict, DescriptionMap& descriptions);

// Writes the map in its stored form atomically; false when it could not be written, and then
// the previous file is untouched.
bool StoreDictionaryFile(const std::string& path, const DescriptionMap& descriptions);
