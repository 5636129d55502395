#include "platform/ini_file.h"

#include <algorithm>
#include <utility>

#include "platform/file_routines.h"
#include "platform/str_to_int.h"

namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

// The file's lines, each without its CR LF or LF; a line end at the very end adds no line.
std::vector<std::string_view> ProfileLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// A line break inside a value would end its line early and make the rest a line of its own,
// even a key; every CR and LF of a value is written as a blank instead.
std::string OneLineValue(std::string_view value) {
    std::string line(value);
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

}  // namespace

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {}

void TIniFile::Load() {
    if (loaded_) return;
    loaded_ = true;
    sections_.push_back(Section{});
    const std::optional<std::string> content = ReadWholeFile(path_);
    if (!content) return;
    for (const std::string_view line : ProfileLines(*content)) {
        const std::string_view trimmed = TrimBlanks(line);
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
            const std::string_view name = TrimBlanks(trimmed.substr(1, trimmed.size() - 2));
            sections_.push_back(Section{std::string(name), true, {}});
            continue;
        }
        const std::size_t equals = line.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? std::string_view() : TrimBlanks(line.substr(0, equals));
        if (key.empty() || key.front() == ';') {
            sections_.back().lines.push_back(Line{{}, std::string(line)});
        } else {
            sections_.back().lines.push_back(Line{std::string(key), std::string(line.substr(equals + 1))});
        }
    }
}

TIniFile::Section* TIniFile::FindSection(std::string_view name) {
    Load();
    for (Section& section : sections_) {
        if (section.hasHeader && SameName(section.name, name)) return &section;
    }
    return nullptr;
}

TIniFile::Line* TIniFile::FindKey(std::string_view sectionName, std::string_view key) {
    Section* section = FindSection(sectionName);
    if (section == nullptr) return nullptr;
    for (Line& line : section->lines) {
        if (!line.key.empty() && SameName(line.key, key)) return &line;
    }
    return nullptr;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) {
    const Line* line = FindKey(section, key);
    const std::string_view value = line != nullptr ? std::string_view(line->value) : defaultValue;
    return std::string(value.substr(0, MaxValueLength));
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) {
    const Line* line = FindKey(section, key);
    if (line == nullptr) return defaultValue;
    try {
        return StrToInt(line->value);
    } catch (const EConvertError&) {
        return defaultValue;
    }
}

void TIniFile::WriteString(std::string_view sectionName, std::string_view key, std::string_view value) {
    if (Line* line = FindKey(sectionName, key)) {
        line->value = OneLineValue(value);
        return;
    }
    Section* section = FindSection(sectionName);
    if (section == nullptr) {
        sections_.push_back(Section{std::string(sectionName), true, {}});
        section = &sections_.back();
    }
    section->lines.push_back(Line{std::string(key), OneLineValue(value)});
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

std::string TIniFile::Format() const {
    std::string text;
    for (const Section& section : sections_) {
        if (section.hasHeader) text += "[" + section.name + "]\r\n";
        for (const Line& line : section.lines) {
            text += line.key.empty() ? line.value : line.key + "=" + line.value;
            text += "\r\n";
        }
    }
    return text;
}

bool TIniFile::UpdateFile() {
    Load();
    return WriteFileAtomically(path_, Format());
}
