#pragma once
// The temporary files that an atomic save writes beside its target: "<target>.tmp-<pid>-<n>".
#include <string>
#include <string_view>
#include <sys/types.h>

std::string TempFileName(const std::string& target, pid_t pid, unsigned counter);

// The process id in a name of exactly that pattern made for the file named targetName (both
// without folder), or -1 when the name is anything else.
pid_t TempFileOwner(std::string_view name, std::string_view targetName);

// Removes the regular files beside target whose names follow the pattern for it and whose
// process no longer runs (a running process, another instance of the program perhaps, may
// still be writing its file).
void RemoveLeftoverTempFilesBeside(const std::string& target);
