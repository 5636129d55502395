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

// Creates a file of a fresh name beside the target with the given permissions (less the
// umask); the name is returned through tempPath.
int CreateTempBeside(const std::string& path, mode_t mode, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = TempFileName(path, ::getpid(), counter++);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Only a regular file that this user may write is replaced, and never one whose mode lets no
// one write it, although root could and the rename would replace it anyway.
bool MayBeReplaced(const std::string& path, const struct stat& info) {
    return S_ISREG(info.st_mode) && (info.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

// Makes a finished rename durable; a failure here no longer endangers the content.
void SyncFolderOf(const std::string& path) {
    const std::string folder = FolderOf(path);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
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
// swapped on the way there.
bool DeleteFile(const std::string& path) {
    const std::optional<std::string> target = FinalLinkTarget(path);
    if (!target) return false;
    const int folder = ::open(FolderOf(*target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const std::string name = std::filesystem::path(*target).filename().string();
    struct stat info {};
    const bool removed = !name.empty() && ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                         S_ISREG(info.st_mode) && ::unlinkat(folder, name.c_str(), 0) == 0;
    ::close(folder);
    return removed;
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
// folders are followed by every call anyway.
bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::optional<std::string> target = FinalLinkTarget(path);
    if (!target) return false;
    struct stat oldInfo {};
    const bool replacing = ::stat(target->c_str(), &oldInfo) == 0;
    if (replacing && !MayBeReplaced(*target, oldInfo)) return false;

    // Until it has the old file's owner, access list and mode, the new one is its maker's alone;
    // a file made anew is made at its final mode.
    std::string tempPath;
    const int fd = CreateTempBeside(*target, replacing ? 0600 : 0666, tempPath);
    if (fd < 0) return false;
    if (TempFileCreatedHook()) TempFileCreatedHook()(tempPath);
    bool written = WriteAll(fd, bytes);
    if (written && replacing) written = TakeOverFileAttributes(fd, *target, oldInfo);
    if (written) written = ::fsync(fd) == 0;
    if (::close(fd) != 0) written = false;
    if (!written || ::rename(tempPath.c_str(), target->c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return false;
    }
    SyncFolderOf(*target);
    return true;
}

void SetTempFileCreatedHook(std::function<void(const std::string&)> hook) { TempFileCreatedHook() = std::move(hook); }

void RemoveLeftoverTempFiles(const std::string& path) {
    RemoveLeftoverTempFilesBeside(path);
    const std::optional<std::string> target = FinalLinkTarget(path);
    if (target && *target != path) RemoveLeftoverTempFilesBeside(*target);
}

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }
