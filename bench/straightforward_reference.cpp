// The straightforward reference build: an independent, deliberately plain program that the
// start-up measurements compare krovena-bench with (see the README's Performance section). It
// shares no code with the program: it reads a UTF-8 word list line by line into a letter tree of
// one heap node per letter, reads a board file, and prints every move of the position found by a
// plain recursive search (one line per move: word and path). A node keeps its children in a
// std::map, or with --vector in a std::vector searched from the front (less memory).
//
//   straightforward-reference [--vector] WORDS BOARD
//
// Board file: UTF-8 rows of equal length, "." an empty cell. A move puts one letter into an empty
// cell next to a letter so that a word reads along a path of distinct, orthogonally adjacent
// cells holding that cell and otherwise letters.
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct MapNode {
    std::map<char32_t, std::unique_ptr<MapNode>> children;
    bool word = false;

    const MapNode* Child(char32_t letter) const
    {
        const auto child = children.find(letter);
        return child == children.end() ? nullptr : child->second.get();
    }
    MapNode& AddChild(char32_t letter)
    {
        std::unique_ptr<MapNode>& child = children[letter];
        if (!child)
            child = std::make_unique<MapNode>();
        return *child;
    }
};

struct VectorNode {
    std::vector<std::pair<char32_t, std::unique_ptr<VectorNode>>> children;
    bool word = false;

    const VectorNode* Child(char32_t letter) const
    {
        for (const auto& [childLetter, child] : children) {
            if (childLetter == letter)
                return child.get();
        }
        return nullptr;
    }
    VectorNode& AddChild(char32_t letter)
    {
        for (auto& [childLetter, child] : children) {
            if (childLetter == letter)
                return *child;
        }
        children.emplace_back(letter, std::make_unique<VectorNode>());
        return *children.back().second;
    }
};

std::u32string DecodeUtf8(const std::string& text)
{
    std::u32string letters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t letter = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            letter = (letter << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        letters += letter;
        i += length;
    }
    return letters;
}

std::string EncodeUtf8(const std::u32string& letters)
{
    std::string text;
    for (char32_t letter : letters) {
        if (letter < 0x80) {
            text += static_cast<char>(letter);
        } else if (letter < 0x800) {
            text += static_cast<char>(0xC0 | (letter >> 6));
            text += static_cast<char>(0x80 | (letter & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (letter >> 12));
            text += static_cast<char>(0x80 | ((letter >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (letter & 0x3F));
        }
    }
    return text;
}

template <typename Node>
void AddWord(Node& root, const std::u32string& word)
{
    Node* node = &root;
    for (char32_t letter : word)
        node = &node->AddChild(letter);
    node->word = true;
}

std::vector<std::u32string> ReadBoard(const char* path)
{
    std::ifstream file(path);
    std::vector<std::u32string> lines;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(DecodeUtf8(line));
    }
    return lines;
}

template <typename Node>
class Search {
public:
    explicit Search(std::vector<std::u32string> board) : board_(std::move(board)) {}

    void Run(const Node& root)
    {
        for (int r = 0; r < Rows(); ++r) {
            for (int c = 0; c < Cols(); ++c)
                Step(r, c, root, false);
        }
    }

    size_t Moves() const { return moves_; }

private:
    int Rows() const { return static_cast<int>(board_.size()); }
    int Cols() const { return static_cast<int>(board_[0].size()); }
    bool Inside(int r, int c) const { return r >= 0 && c >= 0 && r < Rows() && c < Cols(); }
    bool Empty(int r, int c) const { return board_[r][c] == U'.'; }

    bool NextToLetter(int r, int c) const
    {
        const int dr[] = {1, -1, 0, 0}, dc[] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k) {
            if (Inside(r + dr[k], c + dc[k]) && !Empty(r + dr[k], c + dc[k]))
                return true;
        }
        return false;
    }

    bool OnPath(int r, int c) const
    {
        for (const auto& cell : path_) {
            if (cell.first == r && cell.second == c)
                return true;
        }
        return false;
    }

    void Step(int r, int c, const Node& node, bool placed)
    {
        if (!Inside(r, c) || OnPath(r, c))
            return;
        if (!Empty(r, c)) {
            if (const Node* child = node.Child(board_[r][c]))
                Enter(r, c, *child, placed);
            return;
        }
        if (placed || !NextToLetter(r, c))
            return;
        for (const auto& [letter, child] : node.children) {
            board_[r][c] = letter;
            Enter(r, c, *child, true);
        }
        board_[r][c] = U'.';
    }

    void Enter(int r, int c, const Node& node, bool placed)
    {
        path_.emplace_back(r, c);
        word_ += board_[r][c];
        Step(r - 1, c, node, placed);
        Step(r + 1, c, node, placed);
        Step(r, c - 1, node, placed);
        Step(r, c + 1, node, placed);
        if (placed && node.word)
            Print();
        word_.pop_back();
        path_.pop_back();
    }

    void Print()
    {
        ++moves_;
        std::string line = EncodeUtf8(word_);
        for (const auto& [r, c] : path_)
            line += ' ' + std::to_string(r + 1) + ',' + std::to_string(c + 1);
        std::puts(line.c_str());
    }

    std::vector<std::u32string> board_;
    std::vector<std::pair<int, int>> path_;
    std::u32string word_;
    size_t moves_ = 0;
};

template <typename Node>
size_t LoadAndSearch(const char* wordsPath, const std::vector<std::u32string>& board)
{
    Node root;
    std::ifstream words(wordsPath);
    std::string line;
    while (std::getline(words, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            AddWord(root, DecodeUtf8(line));
    }
    Search<Node> search(board);
    search.Run(root);
    return search.Moves();
}

}  // namespace

int main(int argc, char** argv)
{
    const bool vectors = argc == 4 && std::string(argv[1]) == "--vector";
    if (argc != 3 && !vectors) {
        std::fprintf(stderr, "usage: straightforward-reference [--vector] WORDS BOARD\n");
        return 2;
    }
    const std::vector<std::u32string> board = ReadBoard(argv[argc - 1]);
    if (board.empty() || board[0].empty()) {
        std::fprintf(stderr, "cannot read the board %s\n", argv[argc - 1]);
        return 2;
    }
    const size_t moves = vectors ? LoadAndSearch<VectorNode>(argv[argc - 2], board)
                                 : LoadAndSearch<MapNode>(argv[argc - 2], board);
    std::fprintf(stderr, "%zu moves\n", moves);
    return 0;
}
