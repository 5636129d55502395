// Benchmarks of the word engine on the positions of bench/positions and the shipped dictionary:
// the move search against the plain reference search, the look-ahead at depths 1, 3 and 5 as the
// window runs it against the whole tree that it was before its search was pruned, the dictionary
// load and the peak memory. Release build only:
//
//   cmake -S . -B build/release-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKROVENA_BUILD_TESTS=OFF
//   cmake --build build/release-bench --target krovena-search-benchmark
//   build/release-bench/bin/krovena-search-benchmark [--dict PATH] [--positions DIR] [benchmark flags]
//
// After Google Benchmark's own lines a summary puts the figures side by side.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_options.h"
#include "engine/course.h"
#include "engine/course_node.h"
#include "engine/dictionary.h"
#include "engine/dictionary_file.h"
#include "engine/efficiency.h"
#include "engine/game_board.h"
#include "engine/search_index.h"
#include "oracle_move_search.h"
#include "platform/cp1251.h"
#include "platform/file_routines.h"
#include "platform/text_lines.h"
#include "text_board.h"

namespace {

const char* const PositionNames[] = {"opening5", "midgame5", "board10", "dense16"};
const int LookAheadDepths[] = {1, 3, 5};

// A board file (UTF-8 rows, "." an empty cell) as a board over the dictionary.
struct Position {
    Position(const std::string& path, Dictionary& dict)
    {
        const std::optional<std::string> text = ReadWholeFile(path);
        if (!text)
            throw std::runtime_error("cannot read " + path);
        std::vector<std::string> rows = SplitTextLines(*text);
        for (std::string& row : rows)
            row = Utf8ToCp1251(row);
        cells = MakeCells(rows);
        board = std::make_unique<GameBoard>(CellPointers(cells), static_cast<int>(rows.size()), &dict);
        board->ReadCells();
    }

    // The search button's moves: found and sorted by length.
    std::vector<Course> SortedMoves()
    {
        board->Reset();
        board->ReadCells();
        std::vector<Course> moves;
        board->FindMoves(&moves);
        SortCourses(moves);
        return moves;
    }

    std::vector<std::unique_ptr<TextCell>> cells;
    std::unique_ptr<GameBoard> board;
};

// The window during a look-ahead nobody stops: the pump lets the (idle) event queue through at
// most once per 5 ms, as the window's does.
class IdleWindowHost : public EfficiencyHost {
public:
    std::vector<std::string> ExcludeItems() override { return {}; }
    std::string DepthText() override { return depth; }
    void SetProgressMin(int) override {}
    void SetProgressMax(int) override {}
    void SetProgressPosition(int) override {}
    void ProcessMessages() override
    {
        ++pumps;
        if (throttle.Due())
            QCoreApplication::processEvents();
    }
    bool SearchRunning() override { return true; }
    void ShowFoundWithEfficiency() override {}
    void ReportBadDepth(const std::string&) override {}

    std::string depth;
    PumpThrottle throttle;
    long long pumps = 0;
};

// The two ways of scoring the moves: the whole tree of every move, as the window built it
// before its search was pruned, and the window's search.
const char* const LookAheadWays[] = {"whole-tree", "window"};

// What the summary needs, filled while the benchmarks run.
struct Figures {
    std::map<std::string, double> cpuSeconds;   // per iteration, by benchmark name
    std::map<std::string, long long> moves;
    std::map<std::string, long long> visits;
    std::map<std::string, long long> pumps;
    std::map<std::string, double> peakMiB;        // of the process while the benchmark ran
    std::map<std::string, double> addedMiB;       // that peak above the memory resident before
    std::map<std::string, std::vector<double>> scores;   // of the moves, by benchmark name
    long long dictionaryWords = 0;
    double peakMiBWithDictionary = 0;
    double dictionaryMiB = 0;   // resident memory that loading the dictionary added
    double indexMiB = 0;        // and building its search index
};
Figures figures;

// Keeps every run's CPU time per iteration besides printing it.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0)
                continue;
            const std::string name = run.benchmark_name();
            figures.cpuSeconds[name.substr(0, name.find("/min_time"))] =
                run.cpu_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// A memory figure of this process from /proc/self/status ("VmHWM:" the peak, "VmRSS:" now).
double StatusMiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(field.size())) / 1024.0;
    }
    return 0;
}

double PeakMiB() { return StatusMiB("VmHWM:"); }

// Starts the peak over from the memory resident now (Linux: "5" to clear_refs); gives that.
double ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusMiB("VmRSS:");
}

void RegisterSearch(const std::string& name, Position* position)
{
    figures.visits[name] = OracleNodeVisits(*position->board);
    benchmark::RegisterBenchmark(("search/" + name).c_str(), [=](benchmark::State& state) {
        std::vector<Course> moves;
        for (auto _ : state) {
            moves.clear();
            position->board->FindMoves(&moves);
            benchmark::DoNotOptimize(moves.data());
        }
        figures.moves[name] = static_cast<long long>(moves.size());
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("plain/" + name).c_str(), [=](benchmark::State& state) {
        std::vector<Course> moves;
        for (auto _ : state) {
            moves.clear();
            OracleFindMoves(*position->board, &moves);
            benchmark::DoNotOptimize(moves.data());
        }
    })->Unit(benchmark::kMicrosecond);
}

// The look-ahead as the window ran it before its search was pruned: the whole tree of every
// move built and scored, the tree the tests hold the window's search to.
void WholeTreeEfficiency(std::vector<Course>& moves, GameBoard& board, IdleWindowHost& host, int depth)
{
    LookAheadContext context;
    context.host = &host;
    context.keepTree = false;
    for (size_t i = 0; i < moves.size(); ++i) {
        context.NodeCounter = 0;
        context.replies.Clear();
        host.ProcessMessages();
        board.Reset();
        board.ReadCells();
        const CourseNode tree(&moves[i], &board, i < DeepMoveLimit ? depth : 1, &context);
        moves[i].efficiency = tree.Evaluate();
    }
}

std::vector<double> Efficiencies(const std::vector<Course>& moves)
{
    std::vector<double> scores;
    for (const Course& move : moves)
        scores.push_back(move.efficiency);
    return scores;
}

std::string LookAheadName(const std::string& position, const std::string& way, int depth)
{
    return "lookahead/" + position + "/" + way + "/depth" + std::to_string(depth);
}

void RegisterLookAhead(const std::string& name, Position* position, int depth, const std::string& way)
{
    const std::string benchmarkName = LookAheadName(name, way, depth);
    benchmark::RegisterBenchmark(benchmarkName.c_str(), [=](benchmark::State& state) {
        IdleWindowHost host;
        host.depth = std::to_string(depth);
        std::vector<Course> moves;
        const double residentBefore = ResetPeak();
        for (auto _ : state) {
            state.PauseTiming();
            moves = position->SortedMoves();
            host.pumps = 0;
            state.ResumeTiming();
            if (way == "whole-tree")
                WholeTreeEfficiency(moves, *position->board, host, depth);
            else
                CalcEfficiency(moves, *position->board, host);
        }
        figures.pumps[benchmarkName] = host.pumps;
        figures.peakMiB[benchmarkName] = PeakMiB();
        figures.addedMiB[benchmarkName] = PeakMiB() - residentBefore;
        figures.scores[benchmarkName] = Efficiencies(moves);
    })->Unit(benchmark::kMillisecond)->MinTime(depth == 5 ? 2.0 : 0.5);
}

void RegisterDictionaryLoad(const std::string& path)
{
    benchmark::RegisterBenchmark("dictionary/load", [=](benchmark::State& state) {
        for (auto _ : state) {
            Dictionary dict;
            DescriptionMap descriptions;
            LoadDictionaryFile(path, dict, descriptions);
            benchmark::DoNotOptimize(&dict);
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("dictionary/search-index", [=](benchmark::State& state) {
        Dictionary dict;
        DescriptionMap descriptions;
        LoadDictionaryFile(path, dict, descriptions);
        for (auto _ : state) {
            const SearchIndex index(dict.root, dict.NodeCount());
            benchmark::DoNotOptimize(&index);
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("pump/idle", [](benchmark::State& state) {
        for (auto _ : state)
            QCoreApplication::processEvents();
    });
}

std::string Cell(const std::string& benchmarkName, double scale, const char* format)
{
    const auto found = figures.cpuSeconds.find(benchmarkName);
    if (found == figures.cpuSeconds.end())
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, found->second * scale);
    return text;
}

// The look-ahead nodes that a benchmark built: every pump but one per move is a node's.
long long Nodes(const std::string& benchmarkName)
{
    return figures.pumps[benchmarkName] - static_cast<long long>(figures.scores[benchmarkName].size());
}

void PrintSummary()
{
    std::printf("\nMove search, one search (CPU)   moves   engine us   plain us   plain/engine   node visits   engine ns/visit\n");
    for (const char* name : PositionNames) {
        const std::string search = "search/" + std::string(name), plain = "plain/" + std::string(name);
        const bool both = figures.cpuSeconds.count(search) && figures.cpuSeconds.count(plain);
        const double engine = both ? figures.cpuSeconds[search] : 0;
        const long long visits = figures.visits[name];
        std::printf("  %-29s %7lld %11s %10s %14s %13lld %17s\n", name, figures.moves[name],
                    Cell(search, 1e6, "%.1f").c_str(), Cell(plain, 1e6, "%.1f").c_str(),
                    both ? std::to_string(figures.cpuSeconds[plain] / engine).substr(0, 5).c_str() : "-", visits,
                    both && visits ? std::to_string(engine * 1e9 / static_cast<double>(visits)).substr(0, 5).c_str() : "-");
    }
    std::printf("\nLook-ahead, whole calculation (CPU, pump included): the whole tree of every move, then the "
                "window's search\n");
    std::printf("  %-9s %5s %12s %10s %9s %14s %12s %18s %18s %7s\n", "position", "depth", "whole tree", "window",
                "speed-up", "nodes (tree)", "nodes (win)", "peak, added (tree)", "peak, added (win)", "scores");
    for (const char* name : PositionNames) {
        for (int depth : LookAheadDepths) {
            const std::string tree = LookAheadName(name, "whole-tree", depth), window = LookAheadName(name, "window", depth);
            const bool both = figures.cpuSeconds.count(tree) && figures.cpuSeconds.count(window);
            const bool sameScores = figures.scores[tree] == figures.scores[window];
            std::printf("  %-9s %5d %9s ms %7s ms %9s %14lld %12lld %5.1f, %4.1f MiB %5.1f, %4.1f MiB %7s\n", name, depth,
                        Cell(tree, 1e3, "%.1f").c_str(), Cell(window, 1e3, "%.1f").c_str(),
                        both ? std::to_string(figures.cpuSeconds[tree] / figures.cpuSeconds[window]).substr(0, 5).c_str()
                             : "-",
                        Nodes(tree), Nodes(window), figures.peakMiB[tree], figures.addedMiB[tree],
                        figures.peakMiB[window], figures.addedMiB[window],
                        both ? (sameScores ? "same" : "DIFFER") : "-");
        }
    }
    std::printf("\nIdle queue pump: %s ns per call\n", Cell("pump/idle", 1e9, "%.0f").c_str());
    std::printf("Dictionary: %lld words, load %s ms, %.1f MiB resident (tree and descriptions); its search index "
                "built in %s ms on the first search, %.1f MiB\n",
                figures.dictionaryWords, Cell("dictionary/load", 1e3, "%.1f").c_str(), figures.dictionaryMiB,
                Cell("dictionary/search-index", 1e3, "%.1f").c_str(), figures.indexMiB);
    std::printf("Peak memory of this process (Qt included): %.1f MiB with the dictionary and its index loaded, "
                "%.1f MiB after every benchmark\n",
                figures.peakMiBWithDictionary, PeakMiB());
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string dictPath = TakeOption(argc, argv, "--dict", KROVENA_SOURCE_DIR "/data/dict.txt");
    const std::string positionsDir = TakeOption(argc, argv, "--positions", KROVENA_SOURCE_DIR "/bench/positions");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    const double residentBefore = StatusMiB("VmRSS:");
    Dictionary dict;
    DescriptionMap descriptions;
    LoadDictionaryFile(dictPath, dict, descriptions);
    figures.dictionaryMiB = StatusMiB("VmRSS:") - residentBefore;
    figures.dictionaryWords = static_cast<long long>(descriptions.size());
    const double residentWithDictionary = StatusMiB("VmRSS:");
    dict.Index();
    figures.indexMiB = StatusMiB("VmRSS:") - residentWithDictionary;
    figures.peakMiBWithDictionary = PeakMiB();

    std::map<std::string, std::unique_ptr<Position>> positions;
    for (const char* name : PositionNames) {
        positions[name] = std::make_unique<Position>(positionsDir + "/" + name + ".txt", dict);
        RegisterSearch(name, positions[name].get());
    }
    for (const char* name : PositionNames) {
        for (int depth : LookAheadDepths) {
            for (const char* way : LookAheadWays)
                RegisterLookAhead(name, positions[name].get(), depth, way);
        }
    }
    RegisterDictionaryLoad(dictPath);

    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary();
    benchmark::Shutdown();
    return 0;
}
