#include "platform/ini_file.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

#include "platform/file_routines.h"
#include "platform/name_hash.h"
#include "platform/str_to_int.h"

namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// The index keeps the hash's low half: as much as a table of positions can use.
std::uint32_t IndexHash(std::string_view name) { return static_cast<std::uint32_t>(NameHash(name)); }

// The next line of the text, without its CR LF or LF; the text keeps what follows it.
std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}

// The name of a section line "[NAME]", blanks around either part allowed; nothing for any
// other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') return std::nullopt;
    return TrimBlanks(trimmed.substr(1, trimmed.size() - 2));
}

// How many lines each section of the text holds other than its section line, those before the
// first section line first.
std::vector<std::size_t> LinesPerSection(std::string_view text) {
    std::vector<std::size_t> counts{0};
    while (!text.empty()) {
        if (SectionName(TakeLine(text))) {
            counts.push_back(0);
        } else {
            ++counts.back();
        }
    }
    return counts;
}

// A line break inside a value would end its line early and make the rest a line of its own,
// even a key; every CR and LF of a value is written as a blank instead.
std::string OneLineValue(std::string_view value) {
    std::string line(value);
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

}  // namespace

template <class NameAt>
std::optional<std::size_t> TIniFile::NameIndex::Find(std::string_view name, const NameAt& nameAt) const {
    if (slots_.empty()) return std::nullopt;
    const std::uint32_t hash = IndexHash(name);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask; slots_[i].position != NoPosition; i = (i + 1) & mask) {
        if (slots_[i].hash == hash && SameName(nameAt(slots_[i].position), name)) return slots_[i].position;
    }
    return std::nullopt;
}

template <class NameAt>
void TIniFile::NameIndex::Add(std::string_view name, std::size_t position, const NameAt& nameAt) {
    if (Find(name, nameAt)) return;
    Reserve(count_ + 1);
    const std::uint32_t hash = IndexHash(name);
    slots_[FreeSlotFor(hash)] = Slot{hash, static_cast<std::uint32_t>(position)};
    ++count_;
}

void TIniFile::NameIndex::Reserve(std::size_t count) {
    if (count * 4 <= slots_.size() * 3) return;
    const std::size_t size = std::bit_ceil(std::max<std::size_t>(16, count * 4 / 3 + 1));
    const std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
    for (const Slot& slot : old) {
        if (slot.position != NoPosition) slots_[FreeSlotFor(slot.hash)] = slot;
    }
}

std::size_t TIniFile::NameIndex::FreeSlotFor(std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].position != NoPosition) i = (i + 1) & mask;
    return i;
}

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {}

void TIniFile::Load() {
    if (loaded_) return;
    loaded_ = true;
    content_ = ReadWholeFile(path_).value_or(std::string());
    // Each section's lines are counted first, so that a section of millions of lines is not
    // copied again and again while it grows.
    const std::vector<std::size_t> lineCounts = LinesPerSection(content_);
    sections_.reserve(lineCounts.size());
    sections_.emplace_back().lines.reserve(lineCounts[0]);
    for (std::string_view rest = content_; !rest.empty();) {
        const std::string_view line = TakeLine(rest);
        if (const std::optional<std::string_view> name = SectionName(line)) {
            Section& section = sections_.emplace_back(Section{*name, true, {}, {}});
            section.lines.reserve(lineCounts[sections_.size() - 1]);
            continue;
        }
        const std::size_t equals = line.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? std::string_view() : TrimBlanks(line.substr(0, equals));
        if (key.empty() || key.front() == ';') {
            sections_.back().lines.push_back(Line{{}, line});
        } else {
            sections_.back().lines.push_back(Line{key, line.substr(equals + 1)});
        }
    }
    IndexNames();
}

// Once per load, when every section's size is known, so no index grows step by step.
void TIniFile::IndexNames() {
    sectionIndex_.Reserve(sections_.size());
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        Section& section = sections_[s];
        if (section.hasHeader) sectionIndex_.Add(section.name, s, SectionNameAt());
        section.keys.Reserve(section.lines.size());
        for (std::size_t i = 0; i < section.lines.size(); ++i) {
            if (!section.lines[i].key.empty()) section.keys.Add(section.lines[i].key, i, KeyAt(section));
        }
    }
}

TIniFile::Section* TIniFile::FindSection(std::string_view name) {
    Load();
    const std::optional<std::size_t> found = sectionIndex_.Find(name, SectionNameAt());
    return found ? &sections_[*found] : nullptr;
}

TIniFile::Line* TIniFile::FindKey(std::string_view sectionName, std::string_view key) {
    Section* section = FindSection(sectionName);
    if (section == nullptr) return nullptr;
    const std::optional<std::size_t> found = section->keys.Find(key, KeyAt(*section));
    return found ? &section->lines[*found] : nullptr;
}

TIniFile::Section& TIniFile::AddSection(std::string_view name) {
    sections_.push_back(Section{Keep(std::string(name)), true, {}, {}});
    sectionIndex_.Add(sections_.back().name, sections_.size() - 1, SectionNameAt());
    return sections_.back();
}

std::string_view TIniFile::Keep(std::string text) {
    return written_.emplace_back(std::move(text));
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) {
    const Line* line = FindKey(section, key);
    return std::string(line != nullptr ? line->value : defaultValue);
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

bool TIniFile::ValueExists(std::string_view section, std::string_view key) {
    return FindKey(section, key) != nullptr;
}

void TIniFile::WriteString(std::string_view sectionName, std::string_view key, std::string_view value) {
    if (Line* line = FindKey(sectionName, key)) {
        line->value = Keep(OneLineValue(value));
        return;
    }
    Section* found = FindSection(sectionName);
    Section& section = found != nullptr ? *found : AddSection(sectionName);
    section.lines.push_back(Line{Keep(std::string(key)), Keep(OneLineValue(value))});
    section.keys.Add(section.lines.back().key, section.lines.size() - 1, KeyAt(section));
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

std::string TIniFile::Format() const {
    std::string text;
    // Room for what was read, a CR for lines that ended in LF alone, and the keys written.
    text.reserve(content_.size() + content_.size() / 8 + 4096);
    for (const Section& section : sections_) {
        if (section.hasHeader) text.append("[").append(section.name).append("]\r\n");
        for (const Line& line : section.lines) {
            if (!line.key.empty()) text.append(line.key).append("=");
            text.append(line.value).append("\r\n");
        }
    }
    return text;
}

bool TIniFile::UpdateFile() {
    Load();
    return WriteFileAtomically(path_, Format());
}
