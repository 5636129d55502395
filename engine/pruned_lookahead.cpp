// The look-ahead as a window search (alpha-beta on the negamax of word lengths).
//
// A node's score is its word length minus the best score among its followed replies, or its
// length alone when it has none. Searched with a window (alpha, beta), a node only has to tell
// whether its score lies at or below alpha, at or above beta, or exactly where in between: its
// replies are searched with the window (length - beta, length - alpha), narrowed as better
// replies are found, and once one reply reaches length - alpha the others cannot change
// anything and are not searched. The replies come longest first, which is mostly best first,
// so most of them are cut. Which replies a node follows (the first of the length order), the
// words excluded along a line and the stop test of every node searched stay as in the tree.
#include "engine/pruned_lookahead.h"

#include <algorithm>

#include "engine/efficiency.h"
#include "engine/search_index.h"

namespace {

// Scores are whole numbers far inside these bounds (a few times the longest word).
using Score = int;
constexpr Score Infinite = 1 << 20;

// A move played on the board for as long as this lives: its letter in its cell and its word
// excluded, then the cell and the excluded words as they were. A search turns every candidate
// mark into a blank and changes nothing else; the first search below the top move clears the
// marks read from the cells, so below it the board is put back exactly as it was.
class PlayedMove {
public:
    PlayedMove(GameBoard& board, const Course& move)
        : board_(board),
          cell_(board.grid[move.row][move.col]),
          before_(cell_),
          excludedBefore_(board.excluded.size())
    {
        board.ApplyCourse(move);
    }
    ~PlayedMove()
    {
        cell_ = before_;
        board_.excluded.resize(excludedBefore_);
    }

    PlayedMove(const PlayedMove&) = delete;
    PlayedMove& operator=(const PlayedMove&) = delete;

private:
    GameBoard& board_;
    char& cell_;
    char before_;
    size_t excludedBefore_;
};

class WindowSearch {
public:
    WindowSearch(GameBoard& board, LookAheadContext& context) : board_(board), context_(context) {}

    // The score of the node that plays move with depth levels of replies below it: exact when
    // it lies inside (alpha, beta), otherwise a bound on the same side as the window's edge.
    // knownReply: the length of a reply known to be playable after move, or 0.
    Score Node(const Course& move, int depth, Score alpha, Score beta, Score knownReply = 0)
    {
        if (!PassesStopTest(context_))
            return 0;   // an empty node, as the tree leaves it
        const auto length = static_cast<Score>(move.path.size());
        if (depth == 0)
            return length;
        // With one level below, the score is the length minus the longest reply, so at most
        // length - knownReply: at or below alpha nothing needs to be searched.
        if (depth == 1 && length - knownReply <= alpha)
            return length - knownReply;
        const PlayedMove played(board_, move);
        if (depth == 1)
            return length - LongestReply(length - alpha);
        return length - BestReply(depth - 1, length - beta, length - alpha);
    }

private:
    // One level below, a reply is worth its length: the best one is the longest. Once a reply
    // of enough letters is found the node is known to be at or below alpha.
    Score LongestReply(Score enough)
    {
        return static_cast<Score>(context_.replies.LongestMoveLength(board_, static_cast<size_t>(enough)));
    }

    // The best score among the followed replies of the position on the board, or 0 when it has
    // none (the node is then worth its length).
    Score BestReply(int depth, Score alpha, Score beta)
    {
        const std::vector<Course> replies = context_.replies.LongestMoves(board_, ReplyLimit - 1);
        if (replies.empty())
            return 0;
        Score best = -Infinite;
        for (const Course& reply : replies) {
            const Score knownReply = depth == 1 ? PlayableAfter(reply, replies) : 0;
            best = std::max(best, Node(reply, depth, std::max(alpha, best), beta, knownReply));
            if (best >= beta)
                break;
        }
        return best;
    }

    // The length of the longest of the other replies that stay playable once reply is played:
    // those on another cell whose word differs (their letters and their cell are untouched,
    // and only reply's word joins the excluded ones), on a cell that touches a letter. A "*"
    // typed into a cell made it a candidate for the first search alone, which left it empty:
    // if no letter touches it, the next search does not look there. 0 when there is none.
    Score PlayableAfter(const Course& reply, const std::vector<Course>& replies) const
    {
        for (const Course& other : replies) {
            if ((other.row != reply.row || other.col != reply.col) && !SameWord(other, reply) &&
                board_.TouchesLetter(other.row, other.col))
                return static_cast<Score>(other.path.size());
        }
        return 0;
    }

    bool SameWord(const Course& a, const Course& b) const
    {
        return a.path.size() == b.path.size() && CourseWord(a, board_.grid) == CourseWord(b, board_.grid);
    }

    GameBoard& board_;
    LookAheadContext& context_;
};

// The most letters a move on this board can have: its path holds distinct inner cells, and its
// word is one of the letter tree's.
unsigned LongestPossibleMove(GameBoard& board)
{
    const auto cells = static_cast<unsigned>(board.boardSize * board.boardSize);
    return std::min(cells, board.dict->Index().Height(SearchIndex::Root));
}

}  // namespace

// With every word length between 0 (a node emptied by a stop) and L, a node with k levels of
// replies below it scores between -ceil(k/2) * L and (floor(k/2) + 1) * L: a leaf scores its
// length, and a node scores its length minus a reply's score from one level less, or its length
// alone (induction on k). The replies of a move searched depth levels deep have at most
// depth - 1 levels below them, so none scores NoEfficiency or less while
// ceil((depth - 1) / 2) * L < 100. Then the tree's rule that such replies count as none never
// applies, and every node's score is its length minus the plain maximum of its replies.
bool NoReplyCanReachNoEfficiency(int depth, unsigned longestMove)
{
    const long long levelsBelowReply = std::max(depth - 1, 0);
    const long long lowestReply = -((levelsBelowReply + 1) / 2) * static_cast<long long>(longestMove);
    return lowestReply > static_cast<long long>(NoEfficiency);
}

double LookAheadScore(const Course& move, GameBoard& board, int depth, LookAheadContext& context)
{
    if (depth < 0 || !NoReplyCanReachNoEfficiency(depth, LongestPossibleMove(board))) {
        const CourseNode tree(&move, &board, depth, &context);
        return tree.Evaluate();
    }
    return WindowSearch(board, context).Node(move, depth, -Infinite, Infinite);
}
