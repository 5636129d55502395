#pragma once
// The letter tree laid out for the move search, small and flat so that it stays in the cache.
// The children of a node have consecutive numbers, higher than the node's own, ordered
// by letter code for the letters of a bit mask (codes 0xC0 to 0xFF, А to я) and after those, in
// the tree's order, the others. A child is found from the mask: a bit test and, on a hit, the
// count of the bits below. The tree's own child order, which decides the order of the moves, is
// kept in a list beside it. Each node also knows what lies one and two levels below it and how
// many letters may still follow it, so that the search can turn paths away early.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/dictionary.h"

// A set of letters: a bit per code from 0xC0 to 0xFF, and one flag for every other code.
struct LetterMask {
    static constexpr unsigned First = 0xC0;

    static bool Masked(char letter) { return static_cast<unsigned char>(letter) >= First; }
    static std::uint64_t Bit(char letter) { return std::uint64_t{1} << (static_cast<unsigned char>(letter) - First); }

    bool MayHold(char letter) const { return Masked(letter) ? (bits & Bit(letter)) != 0 : others; }
    bool Empty() const { return bits == 0 && !others; }
    void Add(const LetterMask& other)
    {
        bits |= other.bits;
        others = others || other.others;
    }

    std::uint64_t bits = 0;
    bool others = false;
};

class SearchIndex {
public:
    using NodeId = std::uint32_t;
    static constexpr NodeId Root = 0;
    static constexpr NodeId None = UINT32_MAX;
    static constexpr unsigned MaxHeight = 255;   // heights from here on are held as this
    static constexpr unsigned Unbounded = 1u << 20;   // longer than any path on a board

    // nodeCount: how many nodes the tree has, root included (room is made for them at once).
    SearchIndex(const Symbol& root, size_t nodeCount);

    // The child carrying the letter, or None.
    NodeId Child(NodeId node, char letter) const
    {
        const Node& parent = nodes_[node];
        if (LetterMask::Masked(letter)) {
            const std::uint64_t bit = LetterMask::Bit(letter);
            return (parent.bits & bit) == 0 ? None : parent.firstChild + CountBits(parent.bits & (bit - 1));
        }
        if (!parent.others)
            return None;
        for (NodeId child = parent.firstChild + CountBits(parent.bits), end = child + parent.otherCount;
             child < end; ++child) {
            if (nodes_[child].letter == letter)
                return child;
        }
        return None;
    }
    // The end node of the word, or None.
    NodeId FindWord(std::string_view word) const;

    // The children in the tree's order: InTreeOrder(node, 0) to InTreeOrder(node, ChildCount - 1).
    unsigned ChildCount(NodeId node) const { return CountBits(nodes_[node].bits) + nodes_[node].otherCount; }
    NodeId InTreeOrder(NodeId node, unsigned i) const { return treeOrder_[nodes_[node].firstChild + i]; }

    LetterMask Children(NodeId node) const { return {nodes_[node].bits, nodes_[node].others}; }
    LetterMask GrandChildren(NodeId node) const { return {grandChildren_[node], nodes_[node].grandOthers}; }
    bool EndOfWord(NodeId node) const { return nodes_[node].endOfWord; }
    bool ChildEndsWord(NodeId node) const { return nodes_[node].childEndsWord; }
    // The most letters that a word may still have after this node; Unbounded when a word runs on
    // for MaxHeight letters or more (the exact count is not kept).
    unsigned Height(NodeId node) const
    {
        const unsigned height = nodes_[node].height;
        return height < MaxHeight ? height : Unbounded;
    }
    char Letter(NodeId node) const { return nodes_[node].letter; }
    NodeId Parent(NodeId node) const { return parents_[node]; }
    Symbol* SymbolOf(NodeId node) const { return symbols_[node]; }

private:
    // What the walk reads at every step, in 16 bytes.
    struct Node {
        std::uint64_t bits = 0;           // the children's masked letters
        NodeId firstChild = 0;
        std::uint8_t otherCount = 0;      // children with other letters, after the masked ones
        char letter = 0;
        std::uint8_t height = 0;
        bool endOfWord : 1 = false;
        bool others : 1 = false;          // otherCount > 0
        bool grandOthers : 1 = false;     // a grandchild carries another letter
        bool childEndsWord : 1 = false;
    };

    static unsigned CountBits(std::uint64_t bits)
    {
#if defined(__POPCNT__)
        return static_cast<unsigned>(__builtin_popcountll(bits));
#else
        bits = bits - ((bits >> 1) & 0x5555555555555555ULL);
        bits = (bits & 0x3333333333333333ULL) + ((bits >> 2) & 0x3333333333333333ULL);
        bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
        return static_cast<unsigned>((bits * 0x0101010101010101ULL) >> 56);
#endif
    }

    void LayOutChildren(NodeId id);
    void SummariseChildren(NodeId id);

    std::vector<Node> nodes_;
    std::vector<std::uint64_t> grandChildren_;   // the grandchildren's masked letters
    std::vector<NodeId> treeOrder_;              // at a node's firstChild: its children in the tree's order
    std::vector<NodeId> parents_;
    std::vector<Symbol*> symbols_;               // the tree's node: the word's identity
};
