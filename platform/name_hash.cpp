/*
 * Hashes a name under a random key of the process's own, ignoring ASCII letter case. NameHash
 * seeds four state words from the key, absorbs the name eight bytes at a time with one mixing
 * round per word, then runs three more rounds and folds the state into 64 bits.
 */
#include "platform/name_hash.h"

#include <sys/random.h>

#include <array>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstddef>

namespace {

using Key = std::array<std::uint64_t, 2>;

// The process's secret; where the kernel gives no randomness (a kernel before getrandom), the
// clock's finest reading and an address, which no file written beforehand can know either.
Key RandomKey() {
    Key key{};
    std::size_t filled = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(key.data());
    while (filled < sizeof key) {
        // Retries when interrupted and loops over short reads, so every byte of the key is filled
        // while the kernel keeps giving them.
        const ssize_t got = ::getrandom(bytes + filled, sizeof key - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            key[0] ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
            key[1] ^= reinterpret_cast<std::uintptr_t>(&key);
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    return key;
}

struct SipState {
    std::uint64_t v0, v1, v2, v3;

    void Round() {
        v0 += v1;
        v1 = std::rotl(v1, 13) ^ v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16) ^ v2;
        v0 += v3;
        v3 = std::rotl(v3, 21) ^ v0;
        v2 += v1;
        v1 = std::rotl(v1, 17) ^ v2;
        v2 = std::rotl(v2, 32);
    }
    void Absorb(std::uint64_t word) {
        v3 ^= word;
        Round();
        v0 ^= word;
    }
};

// Up to eight bytes of the name, letters in lower case, little-endian.
std::uint64_t Word(std::string_view bytes) {
    // Takes at most eight bytes: a ninth would shift past the word's 63 bits.
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        word |= static_cast<std::uint64_t>(static_cast<unsigned char>(AsciiLower(bytes[i]))) << (8 * i);
    }
    return word;
}

}  // namespace

std::uint64_t NameHash(std::string_view name) {
    // Drawn on the first call and shared by every later one, so a name hashes alike throughout the
    // process.
    static const Key key = RandomKey();
    SipState state{key[0] ^ 0x736f6d6570736575ull, key[1] ^ 0x646f72616e646f6dull, key[0] ^ 0x6c7967656e657261ull,
                   key[1] ^ 0x7465646279746573ull};
    const std::uint64_t length = name.size();
    for (; name.size() >= 8; name.remove_prefix(8)) state.Absorb(Word(name.substr(0, 8)));
    // The last zero to seven bytes, with the length's low byte on top: 11 bytes give one full
    // word, then three bytes marked with 11 << 56, so names that differ only by trailing zero
    // bytes still hash apart.
    state.Absorb(Word(name) | (length << 56));
    state.v2 ^= 0xff;
    for (int round = 0; round < 3; ++round) state.Round();
    return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}
