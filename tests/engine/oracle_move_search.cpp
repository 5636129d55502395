/*
 * Reference move search. Empty cells next to a letter are marked as candidates. A depth-first walk
 * with explicit stacks then starts from every inner cell, carrying the set of letter-tree nodes
 * that spell the path so far. A letter cell moves each node to its child with that letter, a
 * candidate cell moves it to all its children, and a path may hold only one candidate. When the
 * walk backs out of a cell whose path holds a candidate, each complete, non-excluded word in the
 * set becomes a Course at the candidate cell. The marks are cleared at the end, and the count of
 * nodes visited is returned.
 */
#include "oracle_move_search.h"

#include <stack>

namespace {

// backtrack marks the entry, pushed beneath a cell's neighbours, that takes the cell off the path
// once the neighbours are all done.
struct PathPoint {
    int row;
    int col;
    bool backtrack;
};

using NodeSet = std::vector<Symbol*>;

bool IsLetter(char code) { return code != EmptyCell && code != BorderCell && code != CandidateCell; }

// The ring reads as a border whatever it holds.
char Code(const GameBoard& board, int row, int col)
{
    // last is the ring's index. Cells at 0 or last return BorderCell before the grid is read. The
    // walk steps only one cell beyond entered inner cells, so no index leaves the grid.
    const int last = board.fullBoardSize - 1;
    return row <= 0 || col <= 0 || row >= last || col >= last ? BorderCell : board.grid[row][col];
}

// Marking is done in place in one pass. A freshly marked candidate is not a letter, so it never
// makes its own neighbours candidates.
void MarkCandidates(GameBoard& board)
{
    for (int r = 1; r <= board.boardSize; ++r) {
        for (int c = 1; c <= board.boardSize; ++c) {
            if (board.grid[r][c] == EmptyCell &&
                (IsLetter(Code(board, r + 1, c)) || IsLetter(Code(board, r - 1, c)) ||
                 IsLetter(Code(board, r, c + 1)) || IsLetter(Code(board, r, c - 1))))
                board.grid[r][c] = CandidateCell;
        }
    }
}

// Clears every candidate, typed ones included, so the board ends with no CandidateCell.
void UnmarkCandidates(GameBoard& board)
{
    for (int r = 1; r <= board.boardSize; ++r) {
        for (int c = 1; c <= board.boardSize; ++c) {
            if (board.grid[r][c] == CandidateCell)
                board.grid[r][c] = EmptyCell;
        }
    }
}

bool Contains(const std::vector<Symbol*>& nodes, const Symbol* node)
{
    for (const Symbol* n : nodes) {
        if (n == node)
            return true;
    }
    return false;
}

class OracleWalk {
public:
    OracleWalk(GameBoard& board, std::vector<Course>* output) : board_(board), output_(output) {}

    // The node set for the current path is the top of sets. sets always holds one more entry than
    // path, starting with the root for the empty path.
    void RunFrom(int row, int col)
    {
        std::stack<PathPoint, std::vector<PathPoint>> entries;
        std::stack<NodeSet, std::vector<NodeSet>> sets;
        std::vector<PathCell> path;
        bool candidateOnPath = false;
        entries.push({row, col, false});
        sets.push(NodeSet{&board_.dict->root});
        while (!entries.empty()) {
            const PathPoint point = entries.top();
            entries.pop();
            const char code = Code(board_, point.row, point.col);
            if (point.backtrack) {
                // Words are collected when a cell is left, after everything beyond it has been
                // walked. A longer word on a path therefore comes out before its prefix: ДАР
                // before ДА.
                if (candidateOnPath)
                    Collect(sets.top(), path);
                // Only leaving the candidate cell itself clears the flag. A path never holds two
                // candidates, so this is the one.
                if (code == CandidateCell)
                    candidateOnPath = false;
                path.pop_back();
                sets.pop();
                continue;
            }
            // A second candidate is refused, because a move adds only one letter.
            if (code == EmptyCell || code == BorderCell || (code == CandidateCell && candidateOnPath))
                continue;
            bool onPath = false;
            for (const PathCell& cell : path)
                onPath = onPath || (cell.first == point.row && cell.second == point.col);
            if (onPath)
                continue;
            NodeSet next;
            for (Symbol* node : sets.top()) {
                for (Symbol* child : node->children) {
                    // A candidate cell accepts a child of any letter, cell codes included. A
                    // letter cell takes the first child with its letter and stops scanning.
                    if (code == CandidateCell || child->letter == code) {
                        next.push_back(child);
                        if (code != CandidateCell)
                            break;
                    }
                }
            }
            // No word continues this way, so the cell is not entered and its neighbours are not
            // tried.
            if (next.empty())
                continue;
            visits += static_cast<long long>(next.size());
            if (code == CandidateCell)
                candidateOnPath = true;
            sets.push(next);
            path.emplace_back(point.row, point.col);
            // Pushed before the neighbours, so it pops after their whole subtrees. The neighbours
            // then pop in the order left, right, up, down.
            entries.push({point.row, point.col, true});
            entries.push({point.row + 1, point.col, false});
            entries.push({point.row - 1, point.col, false});
            entries.push({point.row, point.col + 1, false});
            entries.push({point.row, point.col - 1, false});
        }
    }

    long long visits = 0;

private:
    // For each complete word that is not excluded, the path and the parent chain are walked back
    // together from the end. The node met at the candidate cell holds the letter added there. With
    // no output, only visits are counted.
    void Collect(const NodeSet& top, const std::vector<PathCell>& path)
    {
        for (Symbol* end : top) {
            if (!end->endOfWord || Contains(board_.excluded, end))
                continue;
            const Symbol* node = end;
            for (auto cell = path.rbegin(); cell != path.rend(); ++cell, node = node->parent) {
                if (Code(board_, cell->first, cell->second) == CandidateCell) {
                    if (output_)
                        output_->emplace_back(cell->first, cell->second, node->letter, path);
                    break;
                }
            }
        }
    }

    GameBoard& board_;
    std::vector<Course>* output_;
};

// Start cells that are empty or border are dropped at the first pop, so starting from every inner
// cell wastes no work on them.
long long Walk(GameBoard& board, std::vector<Course>* output)
{
    MarkCandidates(board);
    OracleWalk walk(board, output);
    for (int row = 1; row <= board.boardSize; ++row) {
        for (int col = 1; col <= board.boardSize; ++col)
            walk.RunFrom(row, col);
    }
    UnmarkCandidates(board);
    return walk.visits;
}

}  // namespace

void OracleFindMoves(GameBoard& board, std::vector<Course>* output)
{
    Walk(board, output);
}

// With no output, Collect records nothing and only the count remains.
long long OracleNodeVisits(GameBoard& board)
{
    return Walk(board, nullptr);
}
