#pragma once
// A move: one letter added into one empty cell, and the word read along its path.
#include <string>
#include <utility>
#include <vector>

#include "engine/grid.h"

constexpr double NoEfficiency = -100.0;

using PathCell = std::pair<int, int>;   // (row, column) in grid coordinates

struct Course {
    Course() = default;   // the empty move: no path, no efficiency
    Course(int row, int col, char letter, const std::vector<PathCell>& path);

    // Longest path first while an efficiency is missing; otherwise highest efficiency first,
    // and the longer path between equal efficiencies.
    bool operator<(const Course& other) const;

    int row = 0;
    int col = 0;
    char letter = 0;
    std::vector<PathCell> path;
    double efficiency = NoEfficiency;
};

// The move's word along its path: the added cell gives the move's letter, the others the grid.
std::string CourseWord(const Course& course, const Grid& grid);

// Sorts with Course::operator<, keeping the search's order among moves that compare equal.
void SortCourses(std::vector<Course>& courses);
