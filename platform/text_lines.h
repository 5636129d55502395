#pragma once
#include <string>
#include <string_view>
#include <vector>

// Text-mode line reading: LF ends a line, a CR right before LF goes with it, any other CR is
// kept, a byte 0x1A ends the text, a last line without line end is read, and a line end at the
// very end adds no empty line.
std::vector<std::string> SplitTextLines(std::string_view bytes);

// The same over a file; a file that cannot be opened delivers no line.
std::vector<std::string> ReadTextFileLines(const std::string& path);
