/*
 * Builds the letter tree by walking from the root and appending missing children, placing each new
 * node in raw blocks whose size doubles. Lookups walk the same sibling lists. The search index is
 * made lazily from the root and the node count, and every AddWord drops it.
 */
#include "engine/dictionary.h"

#include <algorithm>
#include <new>
#include <type_traits>

#include "engine/search_index.h"

namespace {

constexpr size_t FirstBlockNodes = 1024;

// Nodes are made in place in raw blocks and never destroyed one by one.
static_assert(std::is_trivially_destructible_v<Symbol>);

}  // namespace

Symbol* FindChild(const ChildList& children, char letter) {
    for (Symbol* child : children) {
        if (child->letter == letter) {
            return child;
        }
    }
    return nullptr;
}

void CollectWordEnds(const std::vector<Symbol*>& nodes, const std::vector<Symbol*>& excluded,
                     std::vector<Symbol*>& output) {
    for (Symbol* node : nodes) {
        // The exclusion check scans the excluded list for each node, so the cost grows with both
        // lists.
        if (node->endOfWord && std::find(excluded.begin(), excluded.end(), node) == excluded.end()) {
            output.push_back(node);
        }
    }
}

Dictionary::Dictionary() = default;
Dictionary::~Dictionary() = default;

void Dictionary::FreeBlock::operator()(Symbol* block) const { ::operator delete(block); }

const SearchIndex& Dictionary::Index() {
    if (!index_) {
        index_ = std::make_unique<SearchIndex>(root, NodeCount());
    }
    return *index_;
}

Symbol* Dictionary::NewNode(char letter, Symbol* parent) {
    if (blockUsed_ == blockSize_) {
        // Block sizes run 1024, 2048, 4096, so three blocks hold 7168 nodes.
        blockSize_ = blocks_.empty() ? FirstBlockNodes : 2 * blockSize_;
        blocks_.emplace_back(static_cast<Symbol*>(::operator new(blockSize_ * sizeof(Symbol))));
        blockUsed_ = 0;
    }
    ++nodeCount_;
    // Placement new into the current block; nodes are never destroyed one by one, and FreeBlock
    // only releases the raw memory.
    return new (blocks_.back().get() + blockUsed_++) Symbol{letter, false, parent, {}, nullptr};
}

// A child not found yet is appended at the end of the list: the scan for it has reached the end.
void Dictionary::AddWord(std::string_view word) {
    // An index made earlier would describe the tree without this word.
    index_.reset();
    Symbol* node = &root;
    for (char letter : word) {
        // Link points at the slot to fill, either the first-child pointer or a sibling's
        // nextSibling, so appending needs no special case for an empty list.
        Symbol** link = &node->children.first;
        while (*link != nullptr && (*link)->letter != letter) {
            link = &(*link)->nextSibling;
        }
        if (*link == nullptr) {
            *link = NewNode(letter, node);
        }
        node = *link;
    }
    node->endOfWord = true;
}

Symbol* Dictionary::FindWord(std::string_view word) {
    Symbol* node = &root;
    for (char letter : word) {
        node = FindChild(node->children, letter);
        if (node == nullptr) {
            return nullptr;
        }
    }
    // A prefix that is not itself a word gives null, as does a missing letter.
    return node->endOfWord ? node : nullptr;
}
