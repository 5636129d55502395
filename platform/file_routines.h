#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Paths are native byte strings (UTF-8 on this platform).

// Full path of the running executable.
std::string ExecutablePath();
// Everything up to and including the last "/" (also "\\" or ":"); empty when there is none.
std::string ExtractFilePath(std::string_view path);
// The folder of a native path, where only "/" separates: without a trailing "/" (except the
// root itself), "." when the path names no folder.
std::string FolderOf(std::string_view path);
// The executable's folder with its trailing separator.
std::string ExecutableDir();
// Test hook: makes ExecutableDir() return dir (a trailing "/" is added when missing);
// an empty dir restores the executable's real folder.
void OverrideExecutableDir(const std::string& dir);

// True when a regular file stands under that name (symbolic links followed). A folder, a named
// pipe or a device is no file of the program's.
bool FileExists(const std::string& path);
// Removes the file; of a symbolic link, the file at the end of the links goes and the links stay,
// as a save writes through them. Only a regular file is removed: a named pipe, a device or a
// folder at the end is left alone, and false is returned. The folder need not be listable.
bool DeleteFile(const std::string& path);

// The whole file, or nothing when it cannot be opened or read or is not a regular file. Opening
// never waits: a named pipe under the name is refused at once, and a device never read from.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Where a chain of symbolic links that starts at path ends: path itself when it is no link,
// the last target (which may not exist) otherwise; nothing for a loop of links.
std::optional<std::string> FinalLinkTarget(const std::string& path);

// Replaces the file's content atomically: the bytes go to a new file beside it, are flushed,
// and only then renamed over the old one. A symbolic link is written through: its final target
// gets the new content and the link stays. Anything there that is not a regular file (a
// folder, a named pipe, a device) is left alone, and so is a file whose mode lets no one write
// it, whoever saves. On any failure the old file stays as it was and false is returned.
// The new file gets the owner, group, access list (ACL), extended attributes and mode of the
// old one, all read from that one file as it was when the save began, and no one but its maker
// can open it before then, whatever the umask; where the owner or the group cannot be kept (a
// user saving a file that is not theirs, or an owner who is not in the file's group), or where
// the name leads to another file by the time of the rename (someone swapped one in), the save
// fails and leaves the file there alone. Owner and mode are changed only where the new file's
// differ, so a file system that cannot change them (FAT) takes saves of files that have them.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);
// Test hook: called with the path of each new file WriteFileAtomically makes, before a byte is
// written to it; an empty hook removes it.
void SetTempFileCreatedHook(std::function<void(const std::string&)> hook);

// Removes the temporary files that saves of path left behind when the program was killed
// halfway (beside path, and beside its link target when it is a link). Only names of the
// program's own pattern go, and only those of a process that no longer runs.
void RemoveLeftoverTempFiles(const std::string& path);

// A write beyond the file-size limit (ulimit -f) then fails like a write to a full disk,
// instead of ending the program.
void IgnoreFileSizeLimitSignal();
