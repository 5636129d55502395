#pragma once
#include <optional>
#include <string>
#include <string_view>

// Paths are native byte strings (UTF-8 on this platform).

// Full path of the running executable.
std::string ExecutablePath();
// Everything up to and including the last "/" (also "\\" or ":"); empty when there is none.
std::string ExtractFilePath(std::string_view path);
// The executable's folder with its trailing separator.
std::string ExecutableDir();
// Test hook: makes ExecutableDir() return dir (a trailing "/" is added when missing);
// an empty dir restores the executable's real folder.
void OverrideExecutableDir(const std::string& dir);

bool FileExists(const std::string& path);
bool DeleteFile(const std::string& path);

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Replaces the file's content atomically: the bytes go to a new file beside it, are flushed,
// and only then renamed over the old one. On any failure the old file stays as it was and
// false is returned.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);
