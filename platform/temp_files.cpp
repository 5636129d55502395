#include "platform/temp_files.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>

#include "platform/file_routines.h"

namespace {

constexpr std::string_view TempMark = ".tmp-";

// A whole run of decimal digits that fits the type; nothing else, no sign or blank.
template <class Number>
bool ParseDigits(std::string_view text, Number& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

std::string TempFileName(const std::string& target, pid_t pid, unsigned counter) {
    return target + std::string(TempMark) + std::to_string(pid) + "-" + std::to_string(counter);
}

pid_t TempFileOwner(std::string_view name, std::string_view targetName) {
    if (targetName.empty() || !name.starts_with(targetName)) return -1;
    name.remove_prefix(targetName.size());
    if (!name.starts_with(TempMark)) return -1;
    name.remove_prefix(TempMark.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos) return -1;
    pid_t pid = 0;
    unsigned counter = 0;
    if (!ParseDigits(name.substr(0, dash), pid) || pid <= 0 || !ParseDigits(name.substr(dash + 1), counter)) {
        return -1;
    }
    return pid;
}

void RemoveLeftoverTempFilesBeside(const std::string& target) {
    const std::string targetName = std::filesystem::path(target).filename().string();
    // A folder that cannot be read, or stops being readable midway, leaves the rest alone: the
    // clean-up never stands in the way of the start.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(FolderOf(target), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string path = entry->path().string();
        const pid_t owner = TempFileOwner(entry->path().filename().string(), targetName);
        struct stat info {};
        if (owner <= 0 || ProcessRuns(owner)) continue;
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
    }
}
