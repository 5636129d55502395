// The move search: a depth-first walk over the board, guided by the letter tree, from every
// inner cell in turn. Moves are appended in walk order; that order is the input of the sort.
//
// From every entered cell the walk tries the neighbour to the left, then right, above, below,
// explores everything beyond one neighbour before it tries the next, and collects the words
// that end at a cell when it leaves the cell, so a longer word comes before its prefixes.
// A neighbour is tested when it is tried: the path is then exactly as it was when its cell was
// entered, so the test gives what it would give later.
//
// For speed the walk reads a copy of the grid whose ring always reads as a border, follows the
// letter tree in its flat layout (SearchIndex), keeps the node sets of the whole path in one
// buffer (the candidate cell's set, every child of one node, is not even written out), marks
// the cells of the path in a table, and does not enter a cell from which no move can come: when
// no word through it is long enough to reach a candidate cell or, when only the longest moves
// are wanted, to be among them.
#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <vector>

#include "engine/game_board.h"
#include "engine/search_index.h"

namespace {

using NodeId = SearchIndex::NodeId;

// Every move, appended to the caller's list.
class AppendAll {
public:
    explicit AppendAll(std::vector<Course>& output) : output_(output) {}

    size_t ShortestWanted() const { return 0; }
    void Add(int row, int col, char letter, const std::vector<PathCell>& path)
    {
        output_.emplace_back(row, col, letter, path);
    }

private:
    std::vector<Course>& output_;
};

// The first moves of the length order (longest first, equally long ones in walk order), as a
// stable sort of every move would put them. Moves are kept light until the search ends, since
// most of them are pushed out again by longer ones.
class LongestFirst {
public:
    explicit LongestFirst(size_t count) : count_(count) {}

    // Once the list is full, only a longer move than its last one gets in.
    size_t ShortestWanted() const
    {
        if (count_ == 0)
            return SIZE_MAX;
        return kept_.size() < count_ ? 0 : kept_.back().length + 1;
    }
    void Add(int row, int col, char letter, const std::vector<PathCell>& path)
    {
        if (path.size() < ShortestWanted())
            return;
        // After every move at least as long: those were found earlier.
        const auto at = std::find_if(kept_.begin(), kept_.end(),
                                     [&](const Kept& move) { return move.length < path.size(); });
        kept_.insert(at, Kept{row, col, letter, cells_.size(), path.size()});
        cells_.insert(cells_.end(), path.begin(), path.end());
        if (kept_.size() > count_)
            kept_.pop_back();
    }

    void AppendTo(std::vector<Course>& output) const
    {
        for (const Kept& move : kept_) {
            const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(move.firstCell);
            output.emplace_back(move.row, move.col, move.letter,
                                std::vector<PathCell>(first, first + static_cast<std::ptrdiff_t>(move.length)));
        }
    }

private:
    struct Kept {
        int row;
        int col;
        char letter;
        size_t firstCell;   // the path: cells_[firstCell, firstCell + length)
        size_t length;
    };

    size_t count_;
    std::vector<Kept> kept_;
    std::vector<PathCell> cells_;
};

// Only the length of the longest move; once a move at least enough letters long is found,
// nothing more is wanted (the caller only needs to know that one exists).
class LongestLength {
public:
    explicit LongestLength(size_t enough) : enough_(enough) {}

    size_t ShortestWanted() const { return longest_ >= enough_ ? SIZE_MAX : longest_ + 1; }
    void Add(int, int, char, const std::vector<PathCell>& path) { longest_ = std::max(longest_, path.size()); }

    size_t Longest() const { return longest_; }

private:
    size_t enough_;
    size_t longest_ = 0;
};

// The nodes that the letters of the path reach: sets_[begin, end), or, for the path that ends
// at the candidate cell, every child of one node (the letters before the candidate cell reach
// exactly one node, and any letter may stand in it).
struct NodeSet {
    NodeSet(size_t begin, size_t end, NodeId childrenOf = SearchIndex::None)
        : begin(begin), end(end), childrenOf(childrenOf) {}

    size_t begin = 0;
    size_t end = 0;
    NodeId childrenOf = SearchIndex::None;
    LetterMask next;          // the letters of the set's children
    bool wordEnds = false;    // a word ends at one of the set's nodes
    unsigned height = 0;      // the most letters that may still follow
};

constexpr unsigned Unreachable = UINT32_MAX;

// The walk's working memory, kept from one search to the next: the look-ahead runs hundreds of
// thousands of searches, and the program runs one at a time.
struct WalkBuffers {
    std::vector<char> codes;                // the grid, ring as border, candidates marked
    std::vector<std::uint8_t> onPath;       // per cell: on the path now
    std::vector<unsigned> stepsToCandidate;
    std::vector<size_t> queue;
    std::vector<NodeId> sets;               // the node sets of the path, one after the other
    std::vector<PathCell> path;
};

WalkBuffers& SharedBuffers()
{
    static WalkBuffers buffers;
    return buffers;
}

template <class Sink>
class Walk {
public:
    Walk(GameBoard& board, Sink& sink, WalkBuffers& buffers)
        : index_(board.dict->Index()),
          excluded_(board.excluded),
          sink_(sink),
          full_(board.fullBoardSize),
          codes_(buffers.codes),
          onPath_(buffers.onPath),
          stepsToCandidate_(buffers.stepsToCandidate),
          queue_(buffers.queue),
          sets_(buffers.sets),
          path_(buffers.path)
    {
        codes_.resize(static_cast<size_t>(full_) * static_cast<size_t>(full_));
        for (int r = 0; r < full_; ++r) {
            for (int c = 0; c < full_; ++c)
                codes_[Cell(r, c)] = board.CellCode(r, c);
        }
        onPath_.assign(codes_.size(), 0);
        path_.clear();
        MeasureStepsToCandidates();
    }

    void FromEveryCell(int boardSize)
    {
        sets_.assign(1, SearchIndex::Root);
        NodeSet root(0, 1);
        root.next = index_.Children(SearchIndex::Root);
        root.height = index_.Height(SearchIndex::Root);
        for (int row = 1; row <= boardSize; ++row) {
            for (int col = 1; col <= boardSize; ++col)
                Visit(Cell(row, col), root);
        }
    }

private:
    size_t Cell(int row, int col) const { return static_cast<size_t>(row * full_ + col); }

    // Enters the cell when it extends the path whose nodes are from. from.next holds the
    // letters that can follow, so most cells are turned away without a look at the nodes.
    void Visit(size_t cell, const NodeSet& from)
    {
        if (MayEnter(cell, from))
            Enter(cell, from);
    }

    // The tests that turn most cells away, kept apart so that they cost no call.
    bool MayEnter(size_t cell, const NodeSet& from) const
    {
        const char code = codes_[cell];
        if (code == EmptyCell || code == BorderCell || onPath_[cell])
            return false;
        if (code == CandidateCell)
            return candidateAt_ < 0 && !from.next.Empty();
        return from.next.MayHold(code);
    }

    void Enter(size_t cell, const NodeSet& from)
    {
        const char code = codes_[cell];
        const bool candidate = code == CandidateCell;
        const NodeSet set = candidate ? ChildrenOf(sets_[from.begin]) : Step(from, code);
        const size_t length = path_.size() + 1;
        // No move can come from beyond this cell when the set is empty, or when no word
        // through the set is long enough to reach a candidate cell; none that the sink wants
        // when even the longest words through the set are too short.
        if ((set.childrenOf == SearchIndex::None && set.begin == set.end) ||
            (candidateAt_ < 0 && !candidate && set.height < stepsToCandidate_[cell]) ||
            length + set.height < sink_.ShortestWanted()) {
            sets_.resize(set.begin);
            return;
        }

        onPath_[cell] = 1;
        path_.emplace_back(static_cast<int>(cell) / full_, static_cast<int>(cell) % full_);
        if (candidate)
            candidateAt_ = static_cast<int>(path_.size()) - 1;

        const size_t row = static_cast<size_t>(full_);
        Visit(cell - 1, set);
        Visit(cell + 1, set);
        Visit(cell - row, set);
        Visit(cell + row, set);
        if (candidateAt_ >= 0 && set.wordEnds && length >= sink_.ShortestWanted())
            CollectMoves(set);

        if (candidate)
            candidateAt_ = -1;
        path_.pop_back();
        onPath_[cell] = 0;
        sets_.resize(set.begin);
    }

    // For every letter cell, the fewest steps over letter cells to a candidate cell (a path
    // must hold one); Unreachable when there is none.
    void MeasureStepsToCandidates()
    {
        stepsToCandidate_.assign(codes_.size(), Unreachable);
        queue_.clear();
        for (size_t cell = 0; cell < codes_.size(); ++cell) {
            if (codes_[cell] == CandidateCell) {
                stepsToCandidate_[cell] = 0;
                queue_.push_back(cell);
            }
        }
        const size_t row = static_cast<size_t>(full_);
        for (size_t next = 0; next < queue_.size(); ++next) {
            const size_t cell = queue_[next];
            for (size_t neighbour : {cell - 1, cell + 1, cell - row, cell + row}) {
                if (IsLetter(codes_[neighbour]) && stepsToCandidate_[neighbour] == Unreachable) {
                    stepsToCandidate_[neighbour] = stepsToCandidate_[cell] + 1;
                    queue_.push_back(neighbour);
                }
            }
        }
    }

    static bool IsLetter(char code) { return code != EmptyCell && code != BorderCell && code != CandidateCell; }

    // The set of the candidate cell after the one node that the path's letters reach.
    NodeSet ChildrenOf(NodeId node) const
    {
        NodeSet set(sets_.size(), sets_.size(), node);
        set.next = index_.GrandChildren(node);
        set.wordEnds = index_.ChildEndsWord(node);
        set.height = index_.Height(node) - 1;
        return set;
    }

    // The set after from for a letter cell: the child of that letter of each node.
    NodeSet Step(const NodeSet& from, char letter)
    {
        NodeSet set(sets_.size(), sets_.size());
        ForEachNode(from, [&](NodeId node) {
            const NodeId child = index_.Child(node, letter);
            if (child == SearchIndex::None)
                return;
            sets_.push_back(child);
            set.next.Add(index_.Children(child));
            set.wordEnds = set.wordEnds || index_.EndOfWord(child);
            set.height = std::max(set.height, index_.Height(child));
        });
        set.end = sets_.size();
        return set;
    }

    // Calls visit for each node of the set in its order.
    template <class Visitor>
    void ForEachNode(const NodeSet& set, Visitor visit) const
    {
        if (set.childrenOf != SearchIndex::None) {
            for (unsigned i = 0, count = index_.ChildCount(set.childrenOf); i < count; ++i)
                visit(index_.InTreeOrder(set.childrenOf, i));
        } else {
            for (size_t i = set.begin; i < set.end; ++i)
                visit(sets_[i]);
        }
    }

    // One move per word of the set that is not excluded.
    void CollectMoves(const NodeSet& set)
    {
        const auto [row, col] = path_[static_cast<size_t>(candidateAt_)];
        const size_t stepsUp = path_.size() - 1 - static_cast<size_t>(candidateAt_);
        ForEachNode(set, [&](NodeId node) {
            if (!index_.EndOfWord(node) || IsExcluded(node))
                return;
            NodeId added = node;
            for (size_t step = 0; step < stepsUp; ++step)
                added = index_.Parent(added);
            sink_.Add(row, col, index_.Letter(added), path_);
        });
    }

    bool IsExcluded(NodeId node) const
    {
        return std::find(excluded_.begin(), excluded_.end(), index_.SymbolOf(node)) != excluded_.end();
    }

    const SearchIndex& index_;
    const std::vector<Symbol*>& excluded_;
    Sink& sink_;
    const int full_;
    std::vector<char>& codes_;
    std::vector<std::uint8_t>& onPath_;
    std::vector<unsigned>& stepsToCandidate_;
    std::vector<size_t>& queue_;
    std::vector<NodeId>& sets_;
    std::vector<PathCell>& path_;
    int candidateAt_ = -1;               // the candidate cell's place in the path, or -1
};

template <class Sink>
void Search(GameBoard& board, Sink& sink)
{
    board.SetCandidates();
    Walk<Sink>(board, sink, SharedBuffers()).FromEveryCell(board.boardSize);
    board.ClearCandidates();
}

}  // namespace

void GameBoard::FindMoves(std::vector<Course>* output)
{
    AppendAll sink(*output);
    Search(*this, sink);
}

void GameBoard::FindLongestMoves(std::vector<Course>* output, size_t count)
{
    LongestFirst sink(count);
    Search(*this, sink);
    sink.AppendTo(*output);
}

size_t GameBoard::LongestMoveLength(size_t enough)
{
    LongestLength sink(enough);
    Search(*this, sink);
    return sink.Longest();
}
