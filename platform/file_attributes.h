#pragma once
// What a replacing file takes over from the file it replaces, so that a save changes no one's
// access to it.
#include <sys/stat.h>

#include <string>

// Gives the open new file fd the owner, group, access list (ACL), extended attributes and mode
// of the file at oldPath, whose status is old. False, and the new file must not replace the old
// one, when the owner or the group cannot be kept (the saver is not the owner, or not a member of
// the file's group) or the access list or an attribute cannot be carried over; only attributes
// of the "security." namespace, which the system sets itself, may stay behind.
// The access list comes before the mode: it sets the mode's permission bits itself, and until
// then the new file stays its maker's alone, so no one gets in through the group bits that the
// list's mask would fill.
bool TakeOverFileAttributes(int fd, const std::string& oldPath, const struct stat& old);
