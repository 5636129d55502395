#include "engine/dictionary.h"

#include <algorithm>

#include "engine/search_index.h"

std::vector<Symbol*>::const_iterator FindChild(const std::vector<Symbol*>& children, char letter) {
    return std::find_if(children.begin(), children.end(),
                        [letter](const Symbol* child) { return child->letter == letter; });
}

void CollectWordEnds(const std::vector<Symbol*>& nodes, const std::vector<Symbol*>& excluded,
                     std::vector<Symbol*>& output) {
    for (Symbol* node : nodes) {
        if (node->endOfWord && std::find(excluded.begin(), excluded.end(), node) == excluded.end()) {
            output.push_back(node);
        }
    }
}

Dictionary::Dictionary() = default;
Dictionary::~Dictionary() = default;

const SearchIndex& Dictionary::Index() {
    if (!index_) {
        index_ = std::make_unique<SearchIndex>(root, NodeCount());
    }
    return *index_;
}

void Dictionary::AddWord(std::string_view word) {
    index_.reset();
    Symbol* node = &root;
    for (char letter : word) {
        auto child = FindChild(node->children, letter);
        if (child != node->children.end()) {
            node = *child;
            continue;
        }
        Symbol& created = nodes_.emplace_back();
        created.letter = letter;
        created.parent = node;
        node->children.push_back(&created);
        node = &created;
    }
    node->endOfWord = true;
}

Symbol* Dictionary::FindWord(std::string_view word) {
    Symbol* node = &root;
    for (char letter : word) {
        auto child = FindChild(node->children, letter);
        if (child == node->children.end()) {
            return nullptr;
        }
        node = *child;
    }
    return node->endOfWord ? node : nullptr;
}
