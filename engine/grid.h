/*
 * Keeps a rows-by-cols square of bytes in one row-major vector: operator[] gives a row's first
 * byte, and bytes() exposes the whole block for saving and restoring.
 */
#pragma once
#include <vector>

// A square of bytes addressed as grid[row][column].
class Grid {
public:
    Grid() = default;
    Grid(int rows, int cols) : cols_(cols), bytes_(static_cast<size_t>(rows) * cols) {}

    char* operator[](int row) { return bytes_.data() + static_cast<size_t>(row) * cols_; }
    const char* operator[](int row) const { return bytes_.data() + static_cast<size_t>(row) * cols_; }

    std::vector<char>& bytes() { return bytes_; }
    const std::vector<char>& bytes() const { return bytes_; }

private:
    int cols_ = 0;
    std::vector<char> bytes_;
};

inline Grid Alloc2D(int rows, int cols) { return Grid(rows, cols); }
