#include "ui/gamers_data.h"

#include <algorithm>

#include "platform/cp1251.h"
#include "platform/file_routines.h"
#include "platform/str_to_int.h"
#include "platform/text_lines.h"
#include "platform/text_routines.h"

namespace {

constexpr char OpenBracket = '(';
constexpr char CloseBracket = ')';

std::string Field(std::string_view line, int n)
{
    return GetBracketField(line, OpenBracket, CloseBracket, n);
}

// The whole-number conversion keeps its 32 bits; a level of -1 reads back as 4294967295.
std::uint32_t UnsignedField(std::string_view line, int n)
{
    return static_cast<std::uint32_t>(StrToInt(Field(line, n)));
}

GameStat ReadStatLine(std::string_view line)
{
    GameStat stat;
    stat.first = StrToInt(Field(line, 1));
    stat.flag = StrToInt(Field(line, 2)) != 0;
    stat.third = StrToInt(Field(line, 3));
    stat.fourth = StrToInt(Field(line, 4));
    stat.fifth = StrToInt(Field(line, 5));
    stat.sixth = StrToInt(Field(line, 6));
    return stat;
}

// The player file that a line of the list names, below the list's folder. Player lists written
// on Windows separate folders with "\", which counts as "/". A name that climbs out of the
// folder ("..") names no file: empty.
std::string PlayerFilePath(const std::string& folder, const std::string& line)
{
    // The list is Windows-1251 text like every file of the program; the file system's names
    // are UTF-8, so a Cyrillic file name is found under its UTF-8 spelling.
    std::string name = Cp1251ToUtf8(line);
    std::replace(name.begin(), name.end(), '\\', '/');
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (std::string_view(name).substr(start, end - start) == "..")
            return {};
        start = end + 1;
    }
    return folder + name;
}

}  // namespace

std::string GetBracketField(std::string_view line, char open, char close, int n)
{
    const std::size_t wanted = 2 * static_cast<std::size_t>(n) - 1;
    std::string field;
    if (n < 1 || line.size() < wanted + 1)
        return field;
    std::size_t brackets = 0;
    for (char byte : line) {
        if (byte == open || byte == close)
            ++brackets;
        else if (brackets == wanted)
            field += byte;
    }
    return field;
}

Gamer Gamer::LoadFromFile(const std::string& path)
{
    Gamer gamer;
    const std::vector<std::string> lines = ReadTextFileLines(path);
    if (lines.empty())
        return gamer;
    const std::string& header = lines.front();
    gamer.name = Field(header, 1);
    gamer.level = UnsignedField(header, 2);
    gamer.boardSize = UnsignedField(header, 3);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!Trim(lines[i]).empty())
            gamer.stats.push_back(ReadStatLine(lines[i]));
    }
    return gamer;
}

void GamersData::LoadFromFile(const std::string& path)
{
    const std::string folder = ExtractFilePath(path);
    for (const std::string& line : ReadTextFileLines(path)) {
        const std::string playerPath = PlayerFilePath(folder, line);
        gamers.push_back(playerPath.empty() ? Gamer{} : Gamer::LoadFromFile(playerPath));
    }
}

Gamer GamersData::FindByName(std::string_view name) const
{
    for (const Gamer& gamer : gamers) {
        if (gamer.name == name)
            return gamer;
    }
    return Gamer{};
}

void UpdateGamer(GamersData& list, const Gamer& gamer)
{
    for (Gamer& existing : list.gamers) {
        if (existing.name == gamer.name) {
            existing.level = gamer.level;
            existing.boardSize = gamer.boardSize;
            return;
        }
    }
    Gamer added = gamer;
    added.stats.clear();
    list.gamers.push_back(added);
}
