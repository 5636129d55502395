#include "engine/search_index.h"

#include <algorithm>

namespace {

// Where a child stands among its siblings in the index: masked letters by code, then the others.
unsigned RankKey(const Symbol* child)
{
    return LetterMask::Masked(child->letter) ? static_cast<unsigned char>(child->letter) : 256;
}

}  // namespace

SearchIndex::SearchIndex(const Symbol& root, size_t nodeCount)
{
    nodes_.reserve(nodeCount);
    treeOrder_.reserve(nodeCount);
    parents_.reserve(nodeCount);
    symbols_.reserve(nodeCount);
    symbols_.push_back(const_cast<Symbol*>(&root));
    parents_.push_back(None);
    nodes_.emplace_back();
    // Depth first, each node's children get their numbers together when the node is reached:
    // the tree is read in the order it was built, and a word's nodes lie close together.
    std::vector<NodeId> pending{Root};
    while (!pending.empty()) {
        const NodeId id = pending.back();
        pending.pop_back();
        LayOutChildren(id);
        for (unsigned i = ChildCount(id); i-- > 0;)
            pending.push_back(InTreeOrder(id, i));
    }
    grandChildren_.resize(nodes_.size());
    for (NodeId id = static_cast<NodeId>(nodes_.size()); id-- > 0;)
        SummariseChildren(id);
}

// Numbers the node's children after every node numbered so far.
void SearchIndex::LayOutChildren(NodeId id)
{
    const Symbol& symbol = *symbols_[id];
    std::vector<Symbol*>& ranked = ranked_;
    ranked.assign(symbol.children.begin(), symbol.children.end());
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Symbol* a, const Symbol* b) { return RankKey(a) < RankKey(b); });

    Node node;
    node.firstChild = static_cast<NodeId>(symbols_.size());
    node.letter = symbol.letter;
    node.endOfWord = symbol.endOfWord;
    for (Symbol* child : ranked) {
        if (LetterMask::Masked(child->letter)) {
            node.bits |= LetterMask::Bit(child->letter);
        } else {
            node.others = true;
            ++node.otherCount;
        }
        symbols_.push_back(child);
        parents_.push_back(id);
    }
    nodes_[id] = node;
    nodes_.resize(symbols_.size());

    treeOrder_.resize(symbols_.size());
    for (size_t i = 0; i < symbol.children.size(); ++i) {
        const auto at = std::find(ranked.begin(), ranked.end(), symbol.children[i]) - ranked.begin();
        treeOrder_[node.firstChild + i] = node.firstChild + static_cast<NodeId>(at);
    }
}

// What lies below the node, from its children's own summaries (children come later in the
// numbering, so they are summarised first).
void SearchIndex::SummariseChildren(NodeId id)
{
    Node& node = nodes_[id];
    unsigned height = 0;
    for (NodeId child = node.firstChild, end = child + ChildCount(id); child < end; ++child) {
        const Node& below = nodes_[child];
        grandChildren_[id] |= below.bits;
        node.grandOthers = node.grandOthers || below.others;
        node.childEndsWord = node.childEndsWord || below.endOfWord;
        height = std::max(height, std::min<unsigned>(below.height + 1u, MaxHeight));
    }
    node.height = static_cast<std::uint8_t>(height);
}

SearchIndex::NodeId SearchIndex::FindWord(std::string_view word) const
{
    NodeId node = Root;
    for (char letter : word) {
        node = Child(node, letter);
        if (node == None)
            return None;
    }
    return nodes_[node].endOfWord ? node : None;
}
