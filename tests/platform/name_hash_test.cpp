#include "platform/name_hash.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fnv_collisions.h"

namespace {

TEST(NameHash, NamesEqualButForAsciiCaseHashAlike) {
    EXPECT_EQ(NameHash("Board_Size"), NameHash("BOARD_size"));
    EXPECT_EQ(NameHash(""), NameHash(""));
    // Only ASCII letters are folded: Windows-1251 "А" and "а" are different names.
    EXPECT_NE(NameHash("\xC0"), NameHash("\xE0"));
    EXPECT_NE(NameHash("SYMBOL1"), NameHash("SYMBOL10"));
}

// Names made to share one hash without a key spread like any others under the keyed one.
TEST(NameHash, NamesMadeToCollideWithoutAKeyDoNotCollide) {
    const std::vector<std::string> names = FnvCollidingNames(6);
    std::set<std::uint32_t> unkeyed;
    std::set<std::uint64_t> keyed;
    for (const std::string& name : names) {
        unkeyed.insert(Fnv1a(2166136261u, name));
        keyed.insert(NameHash(name));
    }
    ASSERT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 64u);
    ASSERT_EQ(unkeyed.size(), 1u) << "the names are no attack";
    EXPECT_EQ(keyed.size(), names.size());
}

}  // namespace
