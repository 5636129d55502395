#include "platform/file_routines.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class FileRoutines : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(testing::TempDir()) / "file_routines_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        OverrideExecutableDir("");
        fs::remove_all(folder_);
    }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Names in the folder other than the given one: a leftover temporary file shows up here.
    std::vector<std::string> OtherNames(const std::string& name) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            if (entry.path().filename() != name) names.push_back(entry.path().filename().string());
        }
        return names;
    }

    fs::path folder_;
};

struct PathCase {
    const char* path;
    const char* folder;
};

class ExtractFilePathCase : public testing::TestWithParam<PathCase> {};

TEST_P(ExtractFilePathCase, KeepsEverythingUpToTheLastSeparator) {
    EXPECT_EQ(ExtractFilePath(GetParam().path), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Table, ExtractFilePathCase,
                         testing::Values(PathCase{"/usr/bin/krovena", "/usr/bin/"}, PathCase{"krovena", ""},
                                         PathCase{"", ""}, PathCase{"/krovena", "/"},
                                         PathCase{"dir/sub/", "dir/sub/"}, PathCase{"C:\\Games\\k.exe", "C:\\Games\\"},
                                         PathCase{"C:k.exe", "C:"}));

TEST_F(FileRoutines, ExecutablePathIsThisTestProgram) {
    const std::string path = ExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(ExecutableDir(), ExtractFilePath(path));
    EXPECT_EQ(ExecutableDir().back(), '/');
}

TEST_F(FileRoutines, ExecutableDirCanBePointedElsewhereAndBack) {
    const std::string realDir = ExecutableDir();
    OverrideExecutableDir(folder_.string());
    EXPECT_EQ(ExecutableDir(), folder_.string() + "/");
    OverrideExecutableDir(folder_.string() + "/");
    EXPECT_EQ(ExecutableDir(), folder_.string() + "/");
    OverrideExecutableDir("");
    EXPECT_EQ(ExecutableDir(), realDir);
}

TEST_F(FileRoutines, FileExistsAndDeleteFile) {
    const std::string path = PathOf("a.txt");
    EXPECT_FALSE(FileExists(path));
    EXPECT_FALSE(DeleteFile(path));
    Write(path, "x");
    EXPECT_TRUE(FileExists(path));
    EXPECT_FALSE(FileExists(folder_.string()));  // a folder is no file
    EXPECT_TRUE(DeleteFile(path));
    EXPECT_FALSE(FileExists(path));
}

TEST_F(FileRoutines, ReadWholeFileGivesEveryByteOrNothing) {
    std::string bytes;
    for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i % 256);
    Write(PathOf("data.bin"), bytes);
    EXPECT_EQ(ReadWholeFile(PathOf("data.bin")), bytes);
    Write(PathOf("empty.bin"), "");
    EXPECT_EQ(ReadWholeFile(PathOf("empty.bin")), "");
    EXPECT_EQ(ReadWholeFile(PathOf("missing.bin")), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder_.string()), std::nullopt);
}

TEST_F(FileRoutines, WriteFileAtomicallyCreatesAndReplaces) {
    const std::string path = PathOf("dict.txt");
    ASSERT_TRUE(WriteFileAtomically(path, "first\r\nversion"));
    EXPECT_EQ(ReadWholeFile(path), "first\r\nversion");
    ASSERT_TRUE(WriteFileAtomically(path, std::string("2\0nd", 4)));
    EXPECT_EQ(ReadWholeFile(path), std::string("2\0nd", 4));
    ASSERT_TRUE(WriteFileAtomically(path, ""));
    EXPECT_EQ(ReadWholeFile(path), "");
    EXPECT_TRUE(OtherNames("dict.txt").empty());
}

TEST_F(FileRoutines, WriteFileAtomicallyKeepsThePermissionsOfTheFileItReplaces) {
    const std::string path = PathOf("state");
    Write(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
}

// A file size limit makes the write fail halfway, after the temporary file was made.
TEST_F(FileRoutines, WriteFileAtomicallyFailingHalfwayKeepsTheOldFileAndRemovesTheTemporaryOne) {
    const std::string path = PathOf("dict.txt");
    Write(path, "old content");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WriteFileAtomically(path, std::string(65536, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadWholeFile(path), "old content");
    EXPECT_TRUE(OtherNames("dict.txt").empty());
}

TEST_F(FileRoutines, WriteFileAtomicallyFailsIntoAMissingFolder) {
    EXPECT_FALSE(WriteFileAtomically(PathOf("no/such/folder/dict.txt"), "data"));
    EXPECT_TRUE(OtherNames("").empty());
}

TEST_F(FileRoutines, WriteFileAtomicallyFailsOverAFolderAndLeavesNoTemporaryFile) {
    const std::string target = PathOf("target");
    fs::create_directory(target);
    Write(PathOf("target/inside.txt"), "kept");
    EXPECT_FALSE(WriteFileAtomically(target, "data"));
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(ReadWholeFile(PathOf("target/inside.txt")), "kept");
    EXPECT_TRUE(OtherNames("target").empty());
}

TEST_F(FileRoutines, WriteFileAtomicallyLeavesTheOldContentWhenTheFolderIsReadOnly) {
    const std::string path = PathOf("dict.txt");
    Write(path, "old content");
    ASSERT_EQ(::chmod(folder_.c_str(), 0555), 0);
    if (::access(folder_.c_str(), W_OK) == 0) {
        ::chmod(folder_.c_str(), 0755);
        GTEST_SKIP() << "running with rights that write into read-only folders";
    }
    EXPECT_FALSE(WriteFileAtomically(path, "new content"));
    ::chmod(folder_.c_str(), 0755);
    EXPECT_EQ(ReadWholeFile(path), "old content");
    EXPECT_TRUE(OtherNames("dict.txt").empty());
}

TEST_F(FileRoutines, WriteFileAtomicallyLeavesAReadOnlyFileAlone) {
    const std::string path = PathOf("dict.txt");
    Write(path, "old content");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    if (::access(path.c_str(), W_OK) == 0) GTEST_SKIP() << "running with rights that write into read-only files";
    EXPECT_FALSE(WriteFileAtomically(path, "new content"));
    EXPECT_EQ(ReadWholeFile(path), "old content");
    EXPECT_TRUE(OtherNames("dict.txt").empty());
}

}  // namespace
