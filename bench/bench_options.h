#pragma once
// Options of the benchmarks' own, taken out of the command line before Google Benchmark reads it.
#include <algorithm>
#include <string>

// The value after option, which leaves argv with the option; fallback when it is not given.
inline std::string TakeOption(int& argc, char** argv, const std::string& option, const std::string& fallback)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i] == option) {
            const std::string value = argv[i + 1];
            std::copy(argv + i + 2, argv + argc, argv + i);
            argc -= 2;
            return value;
        }
    }
    return fallback;
}
