#include "engine/reply_cache.h"

#include <algorithm>

const std::vector<Course>& ReplyCache::LongestMoves(GameBoard& board, size_t count)
{
    MakeKey(board, count);
    const auto [entry, added] = replies_.try_emplace(key_);
    if (added)
        board.FindLongestMoves(&entry->second, count);
    return entry->second;
}

// The count, every grid byte, and the excluded words as a sorted list of their end nodes.
void ReplyCache::MakeKey(const GameBoard& board, size_t count)
{
    excluded_.assign(board.excluded.begin(), board.excluded.end());
    std::sort(excluded_.begin(), excluded_.end());
    key_.assign(reinterpret_cast<const char*>(&count), sizeof count);
    key_.append(board.grid.bytes().begin(), board.grid.bytes().end());
    key_.append(reinterpret_cast<const char*>(excluded_.data()), excluded_.size() * sizeof(Symbol*));
}
