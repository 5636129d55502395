#pragma once
// The hash of the state file's names: names equal but for ASCII letter case hash alike.
//
// Keyed with a secret drawn once per process (SipHash-1-3), so the file cannot choose names that
// share a hash: a table of them costs as little to search as one of any other names.
#include <cstdint>
#include <string_view>

inline char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::uint64_t NameHash(std::string_view name);
