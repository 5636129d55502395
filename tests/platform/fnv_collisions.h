#pragma once
// Names that all share one hash under the 32-bit FNV-1a without a key (over the letters in lower
// case), which the state file's name index once used: in a file of such names every search of
// the index walked past all of them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

inline std::uint32_t Fnv1a(std::uint32_t hash, std::string_view bytes) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Two blocks of six lower-case letters or digits that take the hash from state to one same
// state: a birthday search, some 50,000 blocks taken in a scattered order (in plain order, or
// with shorter blocks, the hash's structure makes it take many more).
inline std::array<std::string, 2> CollidingBlocks(std::uint32_t state) {
    static constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    const auto block = [](std::uint64_t number) {
        std::uint64_t rest = number * 0x9E3779B97F4A7C15ull;
        std::string text(6, ' ');
        for (char& c : text) {
            c = Alphabet[rest % Alphabet.size()];
            rest /= Alphabet.size();
        }
        return text;
    };
    std::unordered_map<std::uint32_t, std::uint64_t> seen;   // hash, block number
    seen.reserve(1 << 18);
    for (std::uint64_t number = 0;; ++number) {
        const std::string text = block(number);
        const auto [found, added] = seen.emplace(Fnv1a(state, text), number);
        if (!added && block(found->second) != text) return {block(found->second), text};
    }
}

// 2^steps names: "key_" and, at each step, either of two colliding blocks.
inline std::vector<std::string> FnvCollidingNames(int steps) {
    std::vector<std::string> names{"key_"};
    std::uint32_t state = Fnv1a(2166136261u, names.front());
    for (int step = 0; step < steps; ++step) {
        const std::array<std::string, 2> blocks = CollidingBlocks(state);
        std::vector<std::string> longer;
        longer.reserve(names.size() * 2);
        for (const std::string& name : names) {
            for (const std::string& block : blocks) longer.push_back(name + block);
        }
        names = std::move(longer);
        state = Fnv1a(state, blocks[0]);
    }
    return names;
}
