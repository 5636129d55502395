#include "platform/file_routines.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_routines_fixture.h"

namespace fs = std::filesystem;

namespace {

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

// Deleting through a symbolic link removes the file at its end and keeps the links, as a save
// writes through them: the next save puts the file back where the link points.
TEST_F(FileRoutines, DeleteFileRemovesTheFileAtTheEndOfTheLinks) {
    fs::create_directory(folder_ / "data");
    fs::create_symlink("data/link", PathOf("snapshot.data"));
    fs::create_symlink("state.ini", PathOf("data/link"));
    Write(PathOf("data/state.ini"), "x");

    EXPECT_TRUE(DeleteFile(PathOf("snapshot.data")));
    EXPECT_FALSE(fs::exists(PathOf("data/state.ini")));
    EXPECT_TRUE(fs::is_symlink(PathOf("snapshot.data")));
    EXPECT_TRUE(fs::is_symlink(PathOf("data/link")));
    EXPECT_FALSE(DeleteFile(PathOf("snapshot.data")));   // nothing at the end any more

    ASSERT_TRUE(WriteFileAtomically(PathOf("snapshot.data"), "y"));
    EXPECT_EQ(ReadWholeFile(PathOf("data/state.ini")), "y");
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

// The new file is its maker's alone from the moment it exists until it takes the old one's mode;
// a file made anew gets the usual permissions.
TEST_F(FileRoutines, WriteFileAtomicallyNeverLetsMoreUsersReadThanTheOldFileDid) {
    const mode_t savedMask = ::umask(022);
    for (const mode_t oldMode : {0600, 0640, 0644}) {
        const std::string path = PathOf("dict.txt");
        Write(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), oldMode), 0);
        std::vector<mode_t> modesAtCreation;
        SetTempFileCreatedHook([&](const std::string& tempPath) {
            struct stat info {};
            ASSERT_EQ(::stat(tempPath.c_str(), &info), 0);
            modesAtCreation.push_back(info.st_mode & 07777);
        });
        EXPECT_TRUE(WriteFileAtomically(path, "new"));
        SetTempFileCreatedHook({});
        EXPECT_EQ(modesAtCreation, std::vector<mode_t>{0600}) << std::oct << oldMode;
        EXPECT_EQ(fs::status(path).permissions(), fs::perms(oldMode)) << std::oct << oldMode;
    }
    ASSERT_TRUE(WriteFileAtomically(PathOf("new.txt"), "x"));
    EXPECT_EQ(fs::status(PathOf("new.txt")).permissions(), fs::perms(0644));
    ::umask(savedMask);
}

// Saved by root, another user's file stays that user's, so its owner can save it again.
TEST_F(FileRoutines, WriteFileAtomicallyKeepsTheOwnerOfTheFileItReplaces) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const uid_t otherUser = 65534;
    const gid_t otherGroup = 65534;
    const std::string path = PathOf("dict.txt");
    Write(path, "old");
    ASSERT_EQ(::chown(path.c_str(), otherUser, otherGroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), 02644), 0);   // a set-group-id bit survives the change of owner

    ASSERT_TRUE(WriteFileAtomically(path, "new"));

    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, otherUser);
    EXPECT_EQ(info.st_gid, otherGroup);
    EXPECT_EQ(info.st_mode & 07777, 02644u);
    EXPECT_EQ(ReadWholeFile(path), "new");
}

// For the rest of the calling process, every call that changes a file's owner or mode fails as
// on a file system that implements neither (FUSE FAT answers ENOSYS). The call numbers are
// those of the architecture the test is built for, which is the one it runs on.
bool RefuseOwnerAndModeChanges() {
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const long call : {
#ifdef __NR_chown
             __NR_chown, __NR_lchown, __NR_chmod,
#endif
#ifdef __NR_fchmodat2
             __NR_fchmodat2,
#endif
             __NR_fchown, __NR_fchownat, __NR_fchmod, __NR_fchmodat}) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Where neither owner nor mode can be changed, a file that already has the new file's owner,
// group and mode is still saved; one whose mode the new file cannot take stays as it was.
TEST_F(FileRoutines, ASaveChangesTheOwnerAndTheModeOnlyWhereTheyDiffer) {
    const std::string path = PathOf("dict.txt");
    for (const mode_t oldMode : {0600, 0640}) {
        Write(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), oldMode), 0);
        const bool sameMode = oldMode == 0600;   // a replacing file is made 0600
        const int saved = RunInChild(std::nullopt, [&] {
            if (!RefuseOwnerAndModeChanges()) return 2;
            return WriteFileAtomically(path, "new") ? 0 : 1;
        });
        if (saved == 2) GTEST_SKIP() << "this system lets no process filter its own system calls";
        EXPECT_EQ(saved, sameMode ? 0 : 1) << std::oct << oldMode;
        EXPECT_EQ(ReadWholeFile(path), sameMode ? "new" : "old") << std::oct << oldMode;
        EXPECT_EQ(fs::status(path).permissions(), fs::perms(oldMode)) << std::oct << oldMode;
        EXPECT_TRUE(OtherNames("dict.txt").empty()) << std::oct << oldMode;
    }
}

// A folder that its user may write and enter but not list (mode 0300), as the executable's folder
// may be: the state file is written there and removed again.
TEST_F(FileRoutines, TheStateFileIsSavedAndRemovedInAFolderThatCannotBeListed) {
    const std::optional<User> user = UnprivilegedUser();   // root may list any folder
    const std::string hidden = PathOf("hidden");
    const std::string path = PathOf("hidden/snapshot.data");
    fs::create_directory(hidden);
    Write(path, "old");
    ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
    if (user) {
        for (const std::string& own : {hidden, path}) ASSERT_EQ(::chown(own.c_str(), user->uid, user->groups.front()), 0);
    }
    ASSERT_EQ(::chmod(hidden.c_str(), 0300), 0);
    const int result = RunInChild(user, [&] {
        if (DIR* listed = ::opendir(hidden.c_str())) {   // no such folder for this user
            ::closedir(listed);
            return 3;
        }
        if (!WriteFileAtomically(path, "new")) return 1;
        return DeleteFile(path) ? 0 : 2;
    });
    ASSERT_EQ(::chmod(hidden.c_str(), 0700), 0);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::is_empty(hidden));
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

// A file whose mode lets no one write it stays as it is, whoever saves, root too.
TEST_F(FileRoutines, WriteFileAtomicallyLeavesAReadOnlyFileAlone) {
    const std::string path = PathOf("dict.txt");
    for (const mode_t readOnly : {0444, 0400, 0}) {
        Write(path, "old content");
        ASSERT_EQ(::chmod(path.c_str(), readOnly), 0);
        EXPECT_FALSE(WriteFileAtomically(path, "new content")) << std::oct << readOnly;
        EXPECT_EQ(fs::status(path).permissions(), fs::perms(readOnly)) << std::oct << readOnly;
        ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
        EXPECT_EQ(ReadWholeFile(path), "old content") << std::oct << readOnly;
        EXPECT_TRUE(OtherNames("dict.txt").empty()) << std::oct << readOnly;
    }
}

// A process id that no process holds any more: a child that has ended and been waited for.
pid_t EndedProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

std::vector<std::string> SortedNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Only a regular file goes: a named pipe, a device or a folder stays, whether the name is its
// own or a link to it.
TEST_F(FileRoutines, DeleteFileRemovesNothingButARegularFile) {
    ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
    fs::create_directory(PathOf("folder"));
    std::vector<std::string> kinds = {"pipe", "folder"};
    if (::mknod(PathOf("device").c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0) kinds.push_back("device");
    std::vector<std::string> names;
    for (const std::string& kind : kinds) {
        fs::create_symlink(kind, PathOf("to-" + kind));
        names.insert(names.end(), {kind, "to-" + kind});
    }
    const std::vector<std::string> before = SortedNames(folder_);
    for (const std::string& name : names) EXPECT_FALSE(DeleteFile(PathOf(name))) << name;
    EXPECT_EQ(SortedNames(folder_), before);
    EXPECT_TRUE(fs::is_fifo(PathOf("pipe")));
}

// Whatever stands under the name, reading neither waits nor goes on without end: only a regular
// file is read, also behind a link.
TEST_F(FileRoutines, OnlyARegularFileIsReadOrCountsAsExisting) {
    ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", PathOf("zero"));
    fs::create_symlink(PathOf("pipe"), PathOf("to-pipe"));
    for (const char* name : {"pipe", "zero", "to-pipe"}) {
        EXPECT_EQ(ReadWholeFile(PathOf(name)), std::nullopt) << name;
        EXPECT_FALSE(FileExists(PathOf(name))) << name;
    }
    Write(PathOf("plain"), "text");
    fs::create_symlink("plain", PathOf("to-plain"));
    EXPECT_EQ(ReadWholeFile(PathOf("to-plain")), "text");
    EXPECT_TRUE(FileExists(PathOf("to-plain")));
}

struct LinkCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links;   // link, what it points to
    const char* target;                                       // the file at the end of the links
    bool targetExists;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class WriteThroughLinks : public FileRoutines, public testing::WithParamInterface<LinkCase> {
protected:
    // "@" stands for the test's folder: an absolute link.
    std::string Pointee(const std::string& text) const { return text.starts_with('@') ? PathOf(text.substr(1)) : text; }
};

// The link stays a link to the same place, the file at its end gets the new bytes, and the
// temporary file went beside that file and is gone.
TEST_P(WriteThroughLinks, WritesTheFileAtTheEndOfTheLinks) {
    const LinkCase& c = GetParam();
    fs::create_directories(folder_ / "data" / "deep");
    for (const auto& [link, pointee] : c.links) fs::create_symlink(Pointee(pointee), PathOf(link));
    if (c.targetExists) Write(PathOf(c.target), "old");

    ASSERT_TRUE(WriteFileAtomically(PathOf("dict.txt"), "new"));

    EXPECT_EQ(ReadWholeFile(PathOf(c.target)), "new");
    for (const auto& [link, pointee] : c.links) EXPECT_EQ(fs::read_symlink(PathOf(link)), Pointee(pointee)) << link;
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
        EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WriteThroughLinks,
    testing::Values(LinkCase{"absolute", {{"dict.txt", "@data/words.txt"}}, "data/words.txt", true},
                    LinkCase{"relative", {{"dict.txt", "data/words.txt"}}, "data/words.txt", true},
                    LinkCase{"chain", {{"dict.txt", "data/link"}, {"data/link", "deep/words.txt"}},
                             "data/deep/words.txt", true},
                    LinkCase{"dangling", {{"dict.txt", "data/words.txt"}}, "data/words.txt", false}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

// Nothing but a regular file is ever replaced: a named pipe stays, also behind a link, and a
// loop of links leads nowhere.
TEST_F(FileRoutines, WriteFileAtomicallyLeavesWhatIsNoRegularFileAlone) {
    ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", PathOf("to-pipe"));
    fs::create_symlink("loop-b", PathOf("loop-a"));
    fs::create_symlink("loop-a", PathOf("loop-b"));
    for (const char* name : {"pipe", "to-pipe", "loop-a"}) EXPECT_FALSE(WriteFileAtomically(PathOf(name), "x")) << name;
    EXPECT_TRUE(fs::is_fifo(PathOf("pipe")));
    EXPECT_TRUE(fs::is_symlink(PathOf("to-pipe")));
    EXPECT_EQ(SortedNames(folder_), (std::vector<std::string>{"loop-a", "loop-b", "pipe", "to-pipe"}));
}

// Only regular files of the exact pattern "<name>.tmp-<pid>-<n>" of a process that has ended go,
// beside the file and beside the end of its link.
TEST_F(FileRoutines, LeftoverTemporaryFilesOfEndedProcessesAreRemoved) {
    const std::string ended = std::to_string(EndedProcessId());
    const std::string running = std::to_string(::getpid());
    fs::create_directory(folder_ / "data");
    fs::create_symlink("data/words.txt", PathOf("dict.txt"));
    const std::vector<std::string> removed = {"dict.txt.tmp-" + ended + "-0", "dict.txt.tmp-" + ended + "-17",
                                              "data/words.txt.tmp-" + ended + "-2"};
    const std::vector<std::string> kept = {
        "dict.txt.tmp-" + running + "-0",     // a running process may still write it
        "dict.txt.tmp-" + ended + "-",        "dict.txt.tmp-" + ended + "-x",
        "dict.txt.tmp-" + ended + "-1.old",   "dict.txt.tmp--" + ended + "-1",
        "dict.txt.tmp-+" + ended + "-1",      "dict.txt.tmp-" + ended,
        "dict.txt.tmp-99999999999999999999-1", "xdict.txt.tmp-" + ended + "-0",
        "dict.txt.TMP-" + ended + "-0",       "snapshot.data.tmp-" + ended + "-0",
        "data/words.txt",                     "data/other.txt.tmp-" + ended + "-0"};
    for (const std::string& name : removed) Write(PathOf(name), "left");
    for (const std::string& name : kept) Write(PathOf(name), "mine");
    fs::create_directory(PathOf("dict.txt.tmp-" + ended + "-5"));   // not a file

    RemoveLeftoverTempFiles(PathOf("dict.txt"));

    for (const std::string& name : removed) EXPECT_FALSE(fs::exists(PathOf(name))) << name;
    for (const std::string& name : kept) EXPECT_EQ(ReadWholeFile(PathOf(name)), "mine") << name;
    EXPECT_TRUE(fs::is_directory(PathOf("dict.txt.tmp-" + ended + "-5")));
    EXPECT_TRUE(fs::is_symlink(PathOf("dict.txt")));
}

}  // namespace
