#pragma once
// A fresh folder for each test of the file routines, removed with everything in it afterwards.
#include <grp.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_routines.h"

struct User {
    uid_t uid;
    std::vector<gid_t> groups;   // the first is the user's own group
};

// Runs work in a child process, which first takes the user's identity when one is given (only
// root can): work's result as exit code (0 to 255), 255 when the identity could not be taken,
// -1 when the child did not exit.
inline int RunInChild(const std::optional<User>& user, const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (user && (::setgroups(user->groups.size(), user->groups.data()) != 0 ||
                     ::setgid(user->groups.front()) != 0 || ::setuid(user->uid) != 0)) {
            ::_exit(255);
        }
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Someone without root's rights: as root, a user of a free id; otherwise the test's own user.
inline std::optional<User> UnprivilegedUser() {
    if (::geteuid() != 0) return std::nullopt;
    return User{60001, {60001}};
}

class FileRoutines : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::path(testing::TempDir()) / "file_routines_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        OverrideExecutableDir("");
        std::filesystem::remove_all(folder_);
    }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Names in the folder other than the given one: a leftover temporary file shows up here.
    std::vector<std::string> OtherNames(const std::string& name) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            if (entry.path().filename() != name) names.push_back(entry.path().filename().string());
        }
        return names;
    }

    std::filesystem::path folder_;
};
