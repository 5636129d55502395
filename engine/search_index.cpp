#include "engine/search_index.h"

#include <algorithm>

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

// Numbers the node's children after every node numbered so far: the masked letters in the
// order of their codes (a child's place among them is the count of the mask's bits below its own),
// then the others in the tree's order.
void SearchIndex::LayOutChildren(NodeId id)
{
    const Symbol& symbol = *symbols_[id];
    Node node;
    node.firstChild = static_cast<NodeId>(symbols_.size());
    node.letter = symbol.letter;
    node.endOfWord = symbol.endOfWord;
    for (const Symbol* child : symbol.children) {
        if (LetterMask::Masked(child->letter)) {
            node.bits |= LetterMask::Bit(child->letter);
        } else {
            node.others = true;
            ++node.otherCount;
        }
    }
    nodes_[id] = node;
    const size_t end = node.firstChild + CountBits(node.bits) + node.otherCount;
    nodes_.resize(end);
    symbols_.resize(end);
    parents_.resize(end, id);
    treeOrder_.resize(end);

    NodeId inTreeOrder = node.firstChild;
    NodeId nextOther = node.firstChild + CountBits(node.bits);
    for (Symbol* child : symbol.children) {
        const NodeId at = LetterMask::Masked(child->letter)
                              ? node.firstChild + CountBits(node.bits & (LetterMask::Bit(child->letter) - 1))
                              : nextOther++;
        symbols_[at] = child;
        treeOrder_[inTreeOrder++] = at;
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
