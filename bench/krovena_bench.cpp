// krovena-bench: the move search over the engine alone, for tests, benchmarks and checks.
//
//   krovena-bench --dict PATH | --words PATH  --board PATH  [--exclude WORD]...
//                 [--efficiency DEPTH]  [--repeat K]
//
// Prints one line per move in the order of the result list (UTF-8): word, efficiency or "-",
// added cell "row,col", added letter, path "row,col row,col ...", separated by tabs.
// Bad input: a one-line message on standard error, exit code 2, nothing on standard output.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/course.h"
#include "engine/dictionary.h"
#include "engine/dictionary_file.h"
#include "engine/efficiency.h"
#include "engine/game_board.h"
#include "platform/cp1251.h"
#include "platform/file_routines.h"
#include "platform/str_to_int.h"
#include "platform/text_lines.h"
#include "platform/text_routines.h"
#include "text_board.h"

namespace {

constexpr int ExitBadInput = 2;
constexpr int MinBoardSize = 3;
constexpr int MaxBoardSize = 16;

// Bad arguments or input; its message is the one line written to standard error.
class BadInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BenchOptions {
    std::string dictPath;    // stored-form dictionary file
    std::string wordsPath;   // UTF-8 word list
    std::string boardPath;
    std::vector<std::string> excludeWords;   // UTF-8, as given
    std::optional<std::string> efficiencyDepth;   // the depth text, as the depth box would hold it
    int repeat = 1;
    bool reportTimes = false;   // --repeat given
};

int ParseNumber(const std::string& option, const std::string& text) {
    try {
        return StrToInt(text);
    } catch (const EConvertError&) {
        throw BadInput(option + " needs a whole number, got '" + text + "'");
    }
}

BenchOptions ParseArguments(const std::vector<std::string>& args) {
    BenchOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (i + 1 >= args.size()) {
            throw BadInput(option.rfind("--", 0) == 0 ? option + " needs a value"
                                                      : "unexpected argument '" + option + "'");
        }
        const std::string& value = args[++i];
        if (option == "--dict") {
            options.dictPath = value;
        } else if (option == "--words") {
            options.wordsPath = value;
        } else if (option == "--board") {
            options.boardPath = value;
        } else if (option == "--exclude") {
            options.excludeWords.push_back(value);
        } else if (option == "--efficiency") {
            ParseNumber(option, value);
            options.efficiencyDepth = value;
        } else if (option == "--repeat") {
            options.repeat = ParseNumber(option, value);
            options.reportTimes = true;
            if (options.repeat < 1) {
                throw BadInput("--repeat needs a count of 1 or more, got '" + value + "'");
            }
        } else {
            throw BadInput("unknown option '" + option + "'");
        }
    }
    if (options.dictPath.empty() == options.wordsPath.empty()) {
        throw BadInput("give exactly one of --dict PATH and --words PATH");
    }
    if (options.boardPath.empty()) {
        throw BadInput("--board PATH is missing");
    }
    return options;
}

std::string ReadInputFile(const std::string& what, const std::string& path) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        throw BadInput("cannot open or read the " + what + " " + path);
    }
    return *std::move(bytes);
}

// where() names the text in the message, made only when the text cannot be converted.
template <typename Where>
std::string ToCp1251(std::string_view utf8, const Where& where) {
    try {
        return Utf8ToCp1251(utf8);
    } catch (const EncodingError& error) {
        throw BadInput(where() + ": " + error.what());
    }
}

std::string LineOf(const std::string& path, size_t lineNumber) { return path + " line " + std::to_string(lineNumber); }

// A UTF-8 list, one word per line: the text before the first blank or tab. Empty words are
// skipped (the search never produces one).
void LoadWordList(const std::string& path, Dictionary& dict) {
    size_t lineNumber = 0;
    ForEachTextLine(ReadInputFile("word list", path), [&](std::string_view line) {
        ++lineNumber;
        const std::string_view utf8Word = line.substr(0, line.find_first_of(" \t"));
        if (!utf8Word.empty()) {
            dict.AddWord(ToCp1251(utf8Word, [&] { return LineOf(path, lineNumber); }));
        }
    });
}

void LoadDictionary(const BenchOptions& options, Dictionary& dict) {
    if (!options.wordsPath.empty()) {
        LoadWordList(options.wordsPath, dict);
        return;
    }
    DescriptionMap descriptions;
    try {
        LoadDictionaryFile(options.dictPath, dict, descriptions);
    } catch (const DictionaryFileError& error) {
        throw BadInput("cannot open or read the dictionary file " + error.path());
    }
}

// The board file's rows in Windows-1251: N rows of N characters, N from 3 to 16.
std::vector<std::string> ReadBoardRows(const std::string& path) {
    std::vector<std::string> rows = SplitTextLines(ReadInputFile("board file", path));
    const int size = static_cast<int>(rows.size());
    if (size < MinBoardSize || size > MaxBoardSize) {
        throw BadInput("board " + path + " has " + std::to_string(size) + " lines; a board has " +
                       std::to_string(MinBoardSize) + " to " + std::to_string(MaxBoardSize));
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i] = ToCp1251(rows[i], [&] { return LineOf(path, i + 1); });
        if (static_cast<int>(rows[i].size()) != size) {
            throw BadInput("board " + path + " is not square: line " + std::to_string(i + 1) + " has " +
                           std::to_string(rows[i].size()) + " characters, not " + std::to_string(size));
        }
    }
    return rows;
}

std::set<std::string> ExcludedWords(const std::vector<std::string>& utf8Words) {
    std::set<std::string> words;
    for (const std::string& word : utf8Words) {
        words.insert(ToCp1251(word, [&] { return "--exclude '" + word + "'"; }));
    }
    return words;
}

// What the search button does: the position read afresh, the moves found and sorted.
std::vector<Course> SearchMoves(GameBoard& board, const std::set<std::string>& excluded) {
    board.Reset();
    board.ReadCells();
    board.SetExcluded(excluded);
    std::vector<Course> moves;
    board.FindMoves(&moves);
    SortCourses(moves);
    return moves;
}

// The window during a look-ahead that nobody stops: its exclusion items and depth text, no
// progress bar, no queue to pump.
class BenchEfficiencyHost : public EfficiencyHost {
public:
    BenchEfficiencyHost(const std::set<std::string>& excluded, std::string depthText)
        : excludeItems_(excluded.begin(), excluded.end()), depthText_(std::move(depthText)) {}

    std::vector<std::string> ExcludeItems() override { return excludeItems_; }
    std::string DepthText() override { return depthText_; }
    void SetProgressMin(int) override {}
    void SetProgressMax(int) override {}
    void SetProgressPosition(int) override {}
    void ProcessMessages() override {}
    bool SearchRunning() override { return true; }
    void ShowFoundWithEfficiency() override {}
    void ReportBadDepth(const std::string&) override {}

private:
    std::vector<std::string> excludeItems_;
    std::string depthText_;
};

// The search with the efficiency box ticked: every move scored by the look-ahead, then listed
// in the efficiency order.
std::vector<Course> SearchWithEfficiency(GameBoard& board, const std::set<std::string>& excluded,
                                         const std::string& depthText) {
    std::vector<Course> moves = SearchMoves(board, excluded);
    BenchEfficiencyHost host(excluded, depthText);
    if (CalcEfficiency(moves, board, host) == EfficiencyOutcome::BadDepth) {
        throw BadInput("--efficiency needs a depth from 0 to 5, got '" + depthText + "'");
    }
    SortCourses(moves);
    return moves;
}

std::string CellText(int row, int col) { return std::to_string(row) + "," + std::to_string(col); }

std::string FormatMove(const Course& move, const Grid& grid) {
    std::string line = Cp1251ToUtf8(CourseWord(move, grid));
    line += '\t';
    line += move.efficiency == NoEfficiency ? "-" : FloatToStr(move.efficiency);
    line += '\t';
    line += CellText(move.row, move.col);
    line += '\t';
    line += Cp1251ToUtf8(std::string(1, move.letter));
    line += '\t';
    for (size_t i = 0; i < move.path.size(); ++i) {
        if (i > 0) {
            line += ' ';
        }
        line += CellText(move.path[i].first, move.path[i].second);
    }
    line += '\n';
    return line;
}

std::string FormatMoves(const std::vector<Course>& moves, const Grid& grid) {
    std::string text;
    for (const Course& move : moves) {
        text += FormatMove(move, grid);
    }
    return text;
}

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

void ReportTimes(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const size_t middle = times.size() / 2;
    const double median = times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    std::fprintf(stderr, "search over %zu runs: median %.3f ms, minimum %.3f ms\n", times.size(), median,
                 times.front());
}

int Run(const std::vector<std::string>& args) {
    const BenchOptions options = ParseArguments(args);
    Dictionary dict;
    LoadDictionary(options, dict);
    const std::vector<std::string> rows = ReadBoardRows(options.boardPath);
    const std::set<std::string> excluded = ExcludedWords(options.excludeWords);

    const std::vector<std::unique_ptr<TextCell>> cells = MakeCells(rows);
    GameBoard board(CellPointers(cells), static_cast<int>(rows.size()), &dict);

    std::vector<Course> moves;
    std::vector<double> times;
    for (int run = 0; run < options.repeat; ++run) {
        const auto start = std::chrono::steady_clock::now();
        moves = options.efficiencyDepth ? SearchWithEfficiency(board, excluded, *options.efficiencyDepth)
                                        : SearchMoves(board, excluded);
        times.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }
    const std::string output = FormatMoves(moves, board.grid);
    std::fwrite(output.data(), 1, output.size(), stdout);
    if (options.reportTimes) {
        ReportTimes(times);
    }
    return 0;
}

// One line, whatever the message holds.
std::string OneLine(std::string text) {
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const BadInput& error) {
        std::fprintf(stderr, "krovena-bench: %s\n", OneLine(error.what()).c_str());
        return ExitBadInput;
    }
}
