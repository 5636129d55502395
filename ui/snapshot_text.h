#pragma once
// How the exclusion list travels through the one-line value of the state file: the items are
// joined by single blanks and split at blanks again. No widgets here.
#include <string>
#include <string_view>
#include <vector>

// The items in order, one blank before every item once the text built so far is not empty:
// an empty first item adds nothing, a later empty item adds its blank alone.
std::string ListToSpaces(const std::vector<std::string>& items);

// The blank-separated pieces of the text as lines joined by line feeds; empty pieces at the
// start leave no trace, a later empty piece gives an empty line.
std::string SpacesToLines(std::string_view text);

// The pieces of the text between non-overlapping occurrences of the separator (a text, not a
// set of characters, and never empty). A separator at the start gives no first piece, one at
// the end no last piece; two in a row give an empty piece. With trim, each piece goes through
// TrimString.
std::vector<std::string> SplitString(std::string_view text, std::string_view separator, bool trim);

// The text without leading and trailing blanks, tabs, carriage returns and line feeds.
std::string TrimString(std::string_view text);

// The items that a list gets when its whole text is set: a line ends at LF, CR or CR LF; a
// line break at the very end adds no empty item; the empty text gives no item.
std::vector<std::string> LinesToItems(std::string_view text);
