#pragma once
// Control characters in Windows-1251 text: the codes 0x00 to 0x1F (line breaks and tabs among
// them), 0x7F, and 0x98, the one code of the page that stands for a control (U+0098). A
// one-line field or a list item never holds one.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

bool IsControlChar(char byte);

// The stretches of the text between control characters, in order; none is empty.
std::vector<std::string> SplitAtControls(std::string_view text);

// The text as one line: control characters at either end dropped, each run of them inside
// replaced by one blank. pos, a place in the text, is moved to the same place in the result.
std::string OneLineText(std::string_view text, std::size_t& pos);
