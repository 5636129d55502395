#pragma once
// Words that the user types (exclusion list, dictionary editor) and their descriptions.
#include <QString>

#include <string>
#include <vector>

#include "engine/dictionary_file.h"

// The word as the program stores it: without blanks and control characters at either end, in
// upper case over Windows-1251. False, and key untouched, when the text holds a character that
// Windows-1251 cannot hold.
bool TypedWordKey(const QString& typed, std::string& key);

// The words of a typed or pasted text, one per line, each made as TypedWordKey makes it; a tab
// or any other control character separates words as a line break does, and an empty line
// gives no word. False, and keys untouched, when the text holds a character that
// Windows-1251 cannot hold.
bool TypedWordKeys(const QString& typed, std::vector<std::string>& keys);

// The description of the word, empty when the map has no entry for it (also when the word
// holds characters that Windows-1251 cannot hold). The lookup never adds an entry.
QString DescriptionForWord(const DescriptionMap& descriptions, const QString& word);
// The same for a word already in Windows-1251.
std::string DescriptionOf(const DescriptionMap& descriptions, const std::string& word);
