// The state file "snapshot.data" when it holds many keys of other programs besides the board's:
// a search's write (SaveSnapshot) and the start's read (LoadSnapshot) on the real window, each
// against reading the file whole and writing it back once, which is the least they could cost.
// Release build only:
//
//   cmake -S . -B build/release-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKROVENA_BUILD_TESTS=OFF
//   cmake --build build/release-bench --target krovena-state-file-benchmark
//   build/release-bench/bin/krovena-state-file-benchmark [--foreign-keys N,N,...]
//       [--colliding-keys N,N,...] [benchmark flags]
//
// --colliding-keys sets of keys (default 65536) have names made to share one hash under the
// unkeyed FNV-1a that the name index once used, which made every search walk all of them.
// The files go to a temporary folder (TMPDIR); the 3-million-key one takes about 400 MB.
// After Google Benchmark's own lines a summary puts the figures side by side.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench_options.h"
#include "engine/dictionary_file.h"
#include "fnv_collisions.h"
#include "platform/file_routines.h"
#include "ui/application.h"
#include "ui/globals.h"
#include "ui/main_form.h"

namespace {

constexpr int BoardSize = 16;   // the largest board: the most keys a search writes
// A foreign line as long as those of the file the slowness was first seen with (406 MB for
// 3 million keys).
constexpr std::size_t ForeignValueLength = 120;

// Wall time per iteration (the writes end with a flush to disk), by benchmark name.
std::map<std::string, double> seconds;
std::map<std::string, double> fileMiB;

// Keys of other programs in the state file: a number of them, with names in a plain series or
// made to collide.
struct ForeignKeys {
    long long count;
    bool colliding;

    std::string Label() const { return std::to_string(count) + (colliding ? " colliding" : ""); }
    std::vector<std::string> CollidingNames() const {
        return colliding ? FnvCollidingNames(std::bit_width(static_cast<unsigned long long>(count - 1)))
                         : std::vector<std::string>();
    }
};

class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0) continue;
            const std::string name = run.benchmark_name();
            seconds[name.substr(0, name.find("/iterations"))] =
                run.real_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// A state file of a 16 x 16 board with letters in its middle row, two exclusions, and before
// them in the section the given number of keys the program does not know: where every key a
// search writes must be looked up past all of them.
std::string StateFileWithForeignKeys(const ForeignKeys& foreign)
{
    const int full = BoardSize + 2;
    std::string text = "[LAST]\r\n";
    text.reserve(static_cast<std::size_t>(foreign.count) * (ForeignValueLength + 16));
    const std::string value(ForeignValueLength, 'v');
    const std::vector<std::string> colliding = foreign.CollidingNames();
    for (long long i = 0; i < foreign.count; ++i) {
        const std::string name = foreign.colliding ? colliding[static_cast<std::size_t>(i)]
                                                   : "OTHER_PROGRAM_KEY" + std::to_string(i);
        text += name + "=" + value + "\r\n";
    }
    text += "BOARD_SIZE=" + std::to_string(BoardSize) + "\r\nFULL_BOARD_SIZE=" + std::to_string(full) +
            "\r\nEXCLUDE_WORDS=\xCA\xCE\xD2 \xD2\xCE\xCA\r\n";
    for (int i = 0; i < full * full; ++i) {
        const int row = i / full, col = i % full;
        const bool border = row == 0 || col == 0 || row == full - 1 || col == full - 1;
        text += "SYMBOL" + std::to_string(i) + "=" + (border ? "#" : row == 8 ? "\xC0" : "") + "\r\n";
    }
    return text;
}

std::string Name(const char* what, const ForeignKeys& foreign)
{
    return std::string("state-file/") + what + "/" + std::to_string(foreign.count) +
           (foreign.colliding ? "-colliding" : "");
}

void RegisterStateFile(const ForeignKeys& foreignKeys, const std::string& path, int iterations)
{
    benchmark::RegisterBenchmark(Name("prepare", foreignKeys).c_str(), [=](benchmark::State& state) {
        const std::string text = StateFileWithForeignKeys(foreignKeys);
        for (auto _ : state) {
            if (!WriteFileAtomically(path, text)) state.SkipWithError("cannot write the state file");
        }
        fileMiB[foreignKeys.Label()] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
    })->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(Name("read-write-once", foreignKeys).c_str(), [=](benchmark::State& state) {
        for (auto _ : state) {
            const std::optional<std::string> text = ReadWholeFile(path);
            if (!text || !WriteFileAtomically(path, *text)) state.SkipWithError("cannot read or write the file");
        }
    })->Iterations(iterations)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(Name("load", foreignKeys).c_str(), [=](benchmark::State& state) {
        for (auto _ : state) {
            if (!MainForm->LoadSnapshot() || MainForm->CurrentBoardSize != BoardSize)
                state.SkipWithError("the board was not restored");
        }
    })->Iterations(iterations)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(Name("save", foreignKeys).c_str(), [=](benchmark::State& state) {
        for (auto _ : state) {
            if (!MainForm->SaveSnapshot()) state.SkipWithError("the state file was not written");
        }
    })->Iterations(iterations)->Unit(benchmark::kMillisecond)->UseRealTime();
}

std::string Cell(const std::string& name, double scale, const char* format)
{
    const auto found = seconds.find(name);
    if (found == seconds.end()) return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, found->second * scale);
    return text;
}

std::string Ratio(const std::string& name, const std::string& against)
{
    if (!seconds.count(name) || !seconds.count(against) || seconds[against] <= 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds[name] / seconds[against]);
    return text;
}

void PrintSummary(const std::vector<ForeignKeys>& sets)
{
    std::printf("\nState file with foreign keys (wall time; a %d x %d board, %d keys of its own)\n", BoardSize,
                BoardSize, 3 + (BoardSize + 2) * (BoardSize + 2));
    std::printf("  %16s %9s %16s %10s %10s %12s %12s\n", "foreign keys", "size MiB", "read+write once", "save",
                "load", "save/once", "load/once");
    for (const ForeignKeys& set : sets) {
        const std::string once = Name("read-write-once", set);
        std::printf("  %16s %9.1f %13s ms %7s ms %7s ms %12s %12s\n", set.Label().c_str(), fileMiB[set.Label()],
                    Cell(once, 1e3, "%.0f").c_str(), Cell(Name("save", set), 1e3, "%.0f").c_str(),
                    Cell(Name("load", set), 1e3, "%.0f").c_str(), Ratio(Name("save", set), once).c_str(),
                    Ratio(Name("load", set), once).c_str());
    }
}

std::vector<long long> Counts(const std::string& list)
{
    std::vector<long long> counts;
    std::size_t start = 0;
    while (start < list.size()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        counts.push_back(std::stoll(list.substr(start, end - start)));
        start = end + 1;
    }
    return counts;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<ForeignKeys> sets;
    for (const long long count : Counts(TakeOption(argc, argv, "--foreign-keys", "300000,3000000"))) {
        sets.push_back({count, false});
    }
    for (const long long count : Counts(TakeOption(argc, argv, "--colliding-keys", "65536"))) {
        sets.push_back({count, true});
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    // The window's folder: a one-word dictionary and, at first, no state file.
    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString() + "/";
    OverrideExecutableDir(dir);
    WriteFileAtomically(dir + "dict.txt", EncodeBytes("\xCA\xCE\xD2\t\xE7\xE2\xE5\xF0\xFC"));
    FormRegistry forms;
    forms.CreateForm(MainForm);

    for (const ForeignKeys& set : sets) RegisterStateFile(set, dir + "snapshot.data", set.count >= 1000000 ? 3 : 5);

    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(sets);
    benchmark::Shutdown();
    forms.DestroyForms();
    OverrideExecutableDir("");
    return 0;
}
