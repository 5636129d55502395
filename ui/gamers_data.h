#pragma once
// The players of the game tab: the player list "members.info", the player files it names, and
// the list kept in memory. Plain C++; the names are Windows-1251 byte strings.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One statistics line of a player file: six bracketed whole numbers. Nothing in the program
// reads these yet; they are kept with the player as the file holds them.
struct GameStat {
    int first = 0;
    bool flag = false;      // the second number is not 0
    int third = 0;
    int fourth = 0;
    int fifth = 0;
    int sixth = 0;
    double score = 0.0;     // no number of the line goes into it
};

// One player. The default player has no statistics, an empty name, level 0 and board size 5.
struct Gamer {
    std::vector<GameStat> stats;
    std::string name;            // exactly as the player file holds it: never trimmed or folded
    std::uint32_t level = 0;
    std::uint32_t boardSize = 5;

    // Reads one player file: the header (name)(level)(board size), then one statistics line
    // (1)(2)(3)(4)(5)(6) per non-blank later line. A file that cannot be opened or holds no
    // line gives the default player. A number field that does not convert raises EConvertError.
    static Gamer LoadFromFile(const std::string& path);
};

class GamersData {
public:
    // Appends one player per line of the player list at the path; each line names a player
    // file relative to the list's folder (in Windows-1251, like the list; "\" separates folders
    // as "/" does; a name with a ".." folder names no file and gives the default player).
    // EConvertError from a player file leaves at once: the players before it stay, that one
    // and the rest of the list are not read.
    void LoadFromFile(const std::string& path);

    // A copy of the first player whose name has exactly these bytes, or the default player.
    Gamer FindByName(std::string_view name) const;

    std::vector<Gamer> gamers;
};

// Field n (from 1) of a line of bracket pairs such as "(a)(b)(c)": the bytes seen while exactly
// 2n - 1 brackets, open or close alike, have gone by. A line shorter than 2n bytes gives "".
std::string GetBracketField(std::string_view line, char open, char close, int n);

// The first player with the same name gets the new level and board size (its name and
// statistics stay); when none has it, a copy of the player without statistics is appended.
void UpdateGamer(GamersData& list, const Gamer& gamer);
