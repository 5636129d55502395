// The move search: a depth-first walk over the board, guided by the letter tree, from every
// inner cell in turn. Moves are appended in walk order; that order is the input of the sort.
#include <stack>
#include <vector>

#include "engine/game_board.h"

namespace {

// One entry of the walk's stack: an opening entry asks to enter the cell; the closing entry of
// an entered cell lies under its neighbours' entries and collects the words ending there.
struct PathPoint {
    int row;
    int col;
    bool backtrack;
};

using NodeSet = std::vector<Symbol*>;

class Walk {
public:
    Walk(GameBoard& board, std::vector<Course>& output) : board_(board), output_(output) {}

    void RunFrom(int row, int col) {
        entries_.push({row, col, false});
        sets_.push_back(NodeSet{&board_.dict->root});
        while (!entries_.empty()) {
            const PathPoint point = entries_.top();
            entries_.pop();
            if (point.backtrack) {
                Leave(point);
            } else {
                Enter(point);
            }
        }
    }

private:
    bool OnPath(int row, int col) const {
        for (const auto& [r, c] : path_) {
            if (r == row && c == col) {
                return true;
            }
        }
        return false;
    }

    // The nodes that the letters so far, followed by the cell's code, can reach: every child
    // for a candidate cell, the child of that letter otherwise.
    static NodeSet NextSet(const NodeSet& top, char code) {
        NodeSet next;
        for (Symbol* node : top) {
            if (code == CandidateCell) {
                next.insert(next.end(), node->children.begin(), node->children.end());
                continue;
            }
            auto child = FindChild(node->children, code);
            if (child != node->children.end()) {
                next.push_back(*child);
            }
        }
        return next;
    }

    void Enter(const PathPoint& point) {
        const char code = board_.CellCode(point.row, point.col);
        if (code == EmptyCell || code == BorderCell || (code == CandidateCell && candidateOnPath_) ||
            OnPath(point.row, point.col)) {
            return;
        }
        NodeSet next = NextSet(sets_.back(), code);
        if (next.empty()) {
            return;
        }
        if (code == CandidateCell) {
            candidateOnPath_ = true;
        }
        sets_.push_back(std::move(next));
        path_.emplace_back(point.row, point.col);

        entries_.push({point.row, point.col, true});
        entries_.push({point.row + 1, point.col, false});
        entries_.push({point.row - 1, point.col, false});
        entries_.push({point.row, point.col + 1, false});
        entries_.push({point.row, point.col - 1, false});
    }

    void Leave(const PathPoint& point) {
        if (candidateOnPath_) {
            CollectMoves();
        }
        if (board_.CellCode(point.row, point.col) == CandidateCell) {
            candidateOnPath_ = false;
        }
        path_.pop_back();
        sets_.pop_back();
    }

    // One move per word that ends at the last cell of the path and is not excluded.
    void CollectMoves() {
        NodeSet ends;
        CollectWordEnds(sets_.back(), board_.excluded, ends);
        for (const Symbol* end : ends) {
            // Walk the path backwards in step with the parent links to find the added letter.
            const Symbol* node = end;
            for (auto cell = path_.rbegin(); cell != path_.rend(); ++cell, node = node->parent) {
                if (board_.CellCode(cell->first, cell->second) == CandidateCell) {
                    output_.emplace_back(cell->first, cell->second, node->letter, path_);
                    break;
                }
            }
        }
    }

    GameBoard& board_;
    std::vector<Course>& output_;
    std::stack<PathPoint, std::vector<PathPoint>> entries_;
    std::vector<NodeSet> sets_;
    std::vector<PathCell> path_;
    bool candidateOnPath_ = false;
};

}  // namespace

void GameBoard::FindMoves(std::vector<Course>* output) {
    SetCandidates();
    for (int row = 1; row <= boardSize; ++row) {
        for (int col = 1; col <= boardSize; ++col) {
            Walk(*this, *output).RunFrom(row, col);
        }
    }
    ClearCandidates();
}
