#include "platform/file_routines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <utility>

#include "platform/descriptor.h"
#include "platform/file_attributes.h"
#include "platform/temp_files.h"

namespace {

std::string& ExecutableDirOverride() {
    static std::string dir;
    return dir;
}

std::string WithTrailingSeparator(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::function<void(const std::string&)>& TempFileCreatedHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

// Creates a file of a fresh name in the folder for the file of that name, with the given
// permissions (less the umask); the name it got is returned through tempName.
Descriptor CreateTempIn(int folder, const std::string& name, mode_t mode, std::string& tempName) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = TempFileName(name, ::getpid(), counter++);
        Descriptor file(::openat(folder, tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (file.IsOpen() || errno != EEXIST) return file;
    }
    return Descriptor();
}

// Made at 0600 less the umask, the file that replaces another is its maker's alone; it must be
// readable and writable by its maker as well, whatever the umask took away (an attribute of the
// "user." namespace is set only on a writable file). Its mode is changed only where that is
// missing: a FAT file system shows every file with the mode of its mount options and refuses
// or ignores changes.
bool MakeWritableByItsMaker(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return false;
    return (info.st_mode & 0600) == 0600 || ::fchmod(fd, 0600) == 0;
}

// Only a regular file that this user may write is replaced, and never one whose mode lets no
// one write it, although root could and the rename would replace it anyway.
bool MayBeReplaced(int fd, const struct stat& info) {
    return S_ISREG(info.st_mode) && (info.st_mode & 0222) != 0 && ::access(DescriptorPath(fd).c_str(), W_OK) == 0;
}

// What stood under the name when a save began: the file, held open so that its inode number
// cannot go to another file meanwhile, or nothing.
struct CheckedTarget {
    Descriptor file;   // O_PATH: no right to read the file is needed, and nothing is opened
    struct stat info {};
};

// Nothing when what stands there may not be replaced: a link swapped in after the links were
// followed counts as that too.
std::optional<CheckedTarget> CheckTarget(int folder, const std::string& name) {
    CheckedTarget checked;
    checked.file = Descriptor(::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!checked.file.IsOpen()) return errno == ENOENT ? std::optional(std::move(checked)) : std::nullopt;
    if (::fstat(checked.file.Get(), &checked.info) != 0 || !MayBeReplaced(checked.file.Get(), checked.info)) {
        return std::nullopt;
    }
    return checked;
}

// Whether the name still leads to what was checked: the same file, or still nothing.
bool StillStands(int folder, const std::string& name, const CheckedTarget& checked) {
    struct stat now {};
    if (::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT && !checked.file.IsOpen();
    }
    return checked.file.IsOpen() && now.st_dev == checked.info.st_dev && now.st_ino == checked.info.st_ino;
}

// The new file's content and, when it replaces one, the checked file's owner, access and mode;
// flushed to disk.
bool FillNewFile(int fd, std::string_view bytes, const CheckedTarget& old) {
    return WriteAll(fd, bytes) && (!old.file.IsOpen() || TakeOverFileAttributes(fd, old.file.Get(), old.info)) &&
           ::fsync(fd) == 0;
}

// Makes a finished rename durable; a failure here no longer endangers the content. A folder
// that cannot be read cannot be flushed either.
void SyncFolder(int folder) {
    const Descriptor readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (readable.IsOpen()) ::fsync(readable.Get());
}

// The folder of a path, held open without the right to list it; its last name is returned
// through name.
Descriptor OpenFolderOf(const std::string& path, std::string& name) {
    name = std::filesystem::path(path).filename().string();
    if (name.empty()) return Descriptor();
    return Descriptor(::open(FolderOf(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace

std::string ExecutablePath() {
    std::string buffer(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0) return {};
    buffer.resize(static_cast<std::size_t>(length));
    return buffer;
}

std::string ExtractFilePath(std::string_view path) {
    const std::size_t lastSeparator = path.find_last_of("/\\:");
    if (lastSeparator == std::string_view::npos) return {};
    return std::string(path.substr(0, lastSeparator + 1));
}

std::string FolderOf(std::string_view path) {
    const std::size_t lastSeparator = path.find_last_of('/');
    if (lastSeparator == std::string_view::npos) return ".";
    if (lastSeparator == 0) return "/";
    return std::string(path.substr(0, lastSeparator));
}

std::string ExecutableDir() {
    if (!ExecutableDirOverride().empty()) return ExecutableDirOverride();
    return ExtractFilePath(ExecutablePath());
}

void OverrideExecutableDir(const std::string& dir) {
    ExecutableDirOverride() = WithTrailingSeparator(dir);
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The target is looked at, without following a link, and removed by its name in the folder held
// open: what the name stands for cannot change between the look and the removal through a link
// swapped on the way there. Removing a name needs no right to list the folder, and neither does
// holding it open.
bool DeleteFile(const std::string& path) {
    const std::optional<std::string> target = FinalLinkTarget(path);
    if (!target) return false;
    std::string name;
    const Descriptor folder = OpenFolderOf(*target, name);
    struct stat info {};
    return folder.IsOpen() && ::fstatat(folder.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(info.st_mode) && ::unlinkat(folder.Get(), name.c_str(), 0) == 0;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // The type is checked on the opened file itself, so nothing swapped in between gets read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string content;
    // Sized once for what the file holds now; one that grows meanwhile is still read whole.
    content.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (count == 0) break;
        content.append(chunk, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return content;
}

std::optional<std::string> FinalLinkTarget(const std::string& path) {
    // The kernel's own limit on the links one path may pass through.
    constexpr int MaxLinks = 40;
    std::string current = path;
    for (int link = 0; link <= MaxLinks; ++link) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, error))) return current;
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error || target.empty()) return std::nullopt;
        current = target.is_absolute() ? target.string() : (std::filesystem::path(FolderOf(current)) / target).string();
    }
    return std::nullopt;
}

// Only the last name of a path can be a link that a rename would replace; links among the
// folders are followed by every call anyway. Everything happens in the folder held open, and
// everything the new file takes over comes from the one file checked at the start: when the
// name leads elsewhere by the rename, someone swapped another file in, and the save is refused
// rather than replace a file that was never checked.
bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::optional<std::string> target = FinalLinkTarget(path);
    if (!target) return false;
    std::string name;
    const Descriptor folder = OpenFolderOf(*target, name);
    if (!folder.IsOpen()) return false;
    const std::optional<CheckedTarget> old = CheckTarget(folder.Get(), name);
    if (!old) return false;

    // Until it has the old file's owner, access list and mode, the new one is its maker's alone;
    // a file made anew is made at its final mode.
    const bool replacing = old->file.IsOpen();
    std::string tempName;
    Descriptor temp = CreateTempIn(folder.Get(), name, replacing ? 0600 : 0666, tempName);
    if (!temp.IsOpen()) return false;
    bool written = !replacing || MakeWritableByItsMaker(temp.Get());
    if (TempFileCreatedHook()) TempFileCreatedHook()(target->substr(0, target->size() - name.size()) + tempName);
    written = written && FillNewFile(temp.Get(), bytes, *old);
    if (!temp.Close()) written = false;
    if (!written || !StillStands(folder.Get(), name, *old) ||
        ::renameat(folder.Get(), tempName.c_str(), folder.Get(), name.c_str()) != 0) {
        ::unlinkat(folder.Get(), tempName.c_str(), 0);
        return false;
    }
    SyncFolder(folder.Get());
    return true;
}

void SetTempFileCreatedHook(std::function<void(const std::string&)> hook) { TempFileCreatedHook() = std::move(hook); }

void RemoveLeftoverTempFiles(const std::string& path) {
    RemoveLeftoverTempFilesBeside(path);
    const std::optional<std::string> target = FinalLinkTarget(path);
    if (target && *target != path) RemoveLeftoverTempFilesBeside(*target);
}

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }
