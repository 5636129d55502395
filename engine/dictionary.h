#pragma once
// The dictionary as a letter tree: one node per prefix, a word is the node where it ends.
#include <cstddef>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

struct Symbol;

// A node's children in the order they were created: a list linked through the children's
// nextSibling, so that a node needs no allocation of its own for them.
struct ChildList {
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Symbol*;
        using difference_type = std::ptrdiff_t;
        using pointer = Symbol* const*;
        using reference = Symbol* const&;

        Iterator() = default;
        explicit Iterator(Symbol* node) : node_(node) {}
        reference operator*() const { return node_; }
        Iterator& operator++();
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        Symbol* node_ = nullptr;
    };

    Iterator begin() const { return Iterator(first); }
    Iterator end() const { return Iterator(); }
    bool empty() const { return first == nullptr; }

    Symbol* first = nullptr;
};

struct Symbol {
    char letter = 0;                 // the edge's byte from the parent; 0 at the root
    bool endOfWord = false;
    Symbol* parent = nullptr;        // null at the root
    ChildList children;              // in the order they were created
    Symbol* nextSibling = nullptr;   // the parent's next child, in that order
};

inline ChildList::Iterator& ChildList::Iterator::operator++()
{
    node_ = node_->nextSibling;
    return *this;
}

// The first child carrying the letter, scanning from the front, or null.
Symbol* FindChild(const ChildList& children, char letter);

// Appends each node whose end flag is set and which is not among the excluded (by identity).
void CollectWordEnds(const std::vector<Symbol*>& nodes, const std::vector<Symbol*>& excluded,
                     std::vector<Symbol*>& output);

class SearchIndex;

class Dictionary {
public:
    Dictionary();
    ~Dictionary();
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    void AddWord(std::string_view word);
    // The word's end node, or null when it is not a word of the dictionary.
    Symbol* FindWord(std::string_view word);

    // The tree laid out for the move search, made on first use after the last AddWord.
    const SearchIndex& Index();
    size_t NodeCount() const { return nodeCount_ + 1; }   // the root included

    Symbol root;

private:
    Symbol* NewNode(char letter, Symbol* parent);

    // Every node but the root, in blocks that double in size: a handful of allocations for the
    // whole tree, and a node's address never changes. Memory beyond the last node made is
    // reserved but never touched.
    struct FreeBlock {
        void operator()(Symbol* block) const;
    };
    std::vector<std::unique_ptr<Symbol, FreeBlock>> blocks_;
    size_t blockSize_ = 0;    // nodes the last block has room for
    size_t blockUsed_ = 0;    // and of them made
    size_t nodeCount_ = 0;
    std::unique_ptr<SearchIndex> index_;
};
