/*
 * Caches, for each position met while one top-level move is scored, its longest moves and what is
 * known of its longest move length. MakeKey must run first: it writes the position's key into
 * key_, which the following map lookup reads. The moves are stored packed by Pack and read back by
 * Unpack in the same byte order. Boards larger than MaxPackedGridSize bypass the cache and are
 * searched every time.
 */
#include "engine/reply_cache.h"

#include <algorithm>
#include <cstdint>

std::vector<Course> ReplyCache::LongestMoves(GameBoard& board, size_t count)
{
    std::vector<Course> moves;
    if (board.fullBoardSize > MaxPackedGridSize) {
        board.FindLongestMoves(&moves, count);
        return moves;
    }
    // The count is part of the key, so asking the same position for a different number of moves is
    // a separate entry.
    MakeKey(board, count);
    // A new entry starts empty and is filled at the Pack below, after the search.
    const auto [entry, added] = replies_.try_emplace(key_);
    if (!added)
        return Unpack(entry->second);
    board.FindLongestMoves(&moves, count);
    Pack(moves, entry->second);
    return moves;
}

size_t ReplyCache::LongestMoveLength(GameBoard& board, size_t enough)
{
    // Count 0 keeps the key format. Lengths live in their own map, so this never meets a replies_
    // entry.
    MakeKey(board, 0);
    KnownLength& known = longest_[key_];
    // Example: an earlier search with enough = 5 stopped at a 5-letter move (not exact). Asking
    // again with enough = 4 returns 5 without a search; asking with enough = 7 searches again.
    if (known.exact || known.length >= enough)
        return known.length;
    known.length = board.LongestMoveLength(enough);
    known.exact = known.length < enough;
    return known.length;
}

// The count, every grid byte, and the excluded words as a sorted list of their end nodes.
void ReplyCache::MakeKey(const GameBoard& board, size_t count)
{
    excluded_.assign(board.excluded.begin(), board.excluded.end());
    // Sorting makes the key the same whatever order the words were excluded in.
    std::sort(excluded_.begin(), excluded_.end());
    key_.assign(reinterpret_cast<const char*>(&count), sizeof count);
    key_.append(board.grid.bytes().begin(), board.grid.bytes().end());
    key_.append(reinterpret_cast<const char*>(excluded_.data()), excluded_.size() * sizeof(Symbol*));
}

namespace {

void PutByte(std::vector<std::uint8_t>& packed, int value) { packed.push_back(static_cast<std::uint8_t>(value)); }

void PutCount(std::vector<std::uint8_t>& packed, size_t count)
{
    PutByte(packed, static_cast<int>(count & 0xFF));
    PutByte(packed, static_cast<int>(count >> 8));
}

size_t TakeCount(const std::uint8_t*& byte)
{
    // The low byte comes first: bytes 0x2C, 0x01 give 300.
    const size_t count = byte[0] | static_cast<size_t>(byte[1]) << 8;
    byte += 2;
    return count;
}

}  // namespace

void ReplyCache::Pack(const std::vector<Course>& moves, PackedMoves& packed)
{
    packing_.clear();
    PutCount(packing_, moves.size());
    for (const Course& move : moves) {
        PutByte(packing_, move.row);
        PutByte(packing_, move.col);
        PutByte(packing_, static_cast<unsigned char>(move.letter));
        PutCount(packing_, move.path.size());
        for (const auto& [row, col] : move.path) {
            PutByte(packing_, row);
            PutByte(packing_, col);
        }
    }
    packed.assign(packing_.begin(), packing_.end());   // no room to spare
}

std::vector<Course> ReplyCache::Unpack(const PackedMoves& packed)
{
    const std::uint8_t* byte = packed.data();
    std::vector<Course> moves(TakeCount(byte));
    for (Course& move : moves) {
        move.row = byte[0];
        move.col = byte[1];
        move.letter = static_cast<char>(byte[2]);
        byte += 3;
        move.path.resize(TakeCount(byte));
        for (PathCell& cell : move.path) {
            cell = {byte[0], byte[1]};
            byte += 2;
        }
    }
    return moves;
}
