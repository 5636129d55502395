#pragma once
// The dictionary as a letter tree: one node per prefix, a word is the node where it ends.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Symbol {
    char letter = 0;                 // the edge's byte from the parent; 0 at the root
    Symbol* parent = nullptr;        // null at the root
    std::vector<Symbol*> children;   // in the order they were created
    bool endOfWord = false;
};

// Position of the first child carrying the letter, or children.end().
std::vector<Symbol*>::const_iterator FindChild(const std::vector<Symbol*>& children, char letter);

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
    size_t NodeCount() const { return nodes_.size() + 1; }   // the root included

    Symbol root;

private:
    std::deque<Symbol> nodes_;   // every node but the root; addresses never change
    std::unique_ptr<SearchIndex> index_;
};
