#include "engine/course.h"

#include <algorithm>

Course::Course(int row, int col, char letter, const std::vector<PathCell>& path)
    : row(row), col(col), letter(letter), path(path), efficiency(NoEfficiency) {}

bool Course::operator<(const Course& other) const {
    if (efficiency == NoEfficiency || other.efficiency == NoEfficiency) {
        return path.size() > other.path.size();
    }
    if (efficiency != other.efficiency) {
        return efficiency > other.efficiency;
    }
    return path.size() > other.path.size();
}

std::string CourseWord(const Course& course, const Grid& grid) {
    std::string word;
    word.reserve(course.path.size());
    for (const auto& [r, c] : course.path) {
        word += (r == course.row && c == course.col) ? course.letter : grid[r][c];
    }
    return word;
}

namespace {

bool LongerPath(const Course& a, const Course& b) { return a.path.size() > b.path.size(); }

}  // namespace

// Course::operator< orders consistently only when either every efficiency is computed or none
// is. A list that mixes them (a computed efficiency of exactly -100) is ordered by path length
// alone, which is what operator< says for every pair holding a missing efficiency.
void SortCourses(std::vector<Course>& courses) {
    const auto missing = [](const Course& c) { return c.efficiency == NoEfficiency; };
    const bool mixed = std::any_of(courses.begin(), courses.end(), missing) &&
                       !std::all_of(courses.begin(), courses.end(), missing);
    if (mixed) {
        std::stable_sort(courses.begin(), courses.end(), LongerPath);
    } else {
        std::stable_sort(courses.begin(), courses.end());
    }
}
