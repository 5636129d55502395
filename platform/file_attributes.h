#pragma once
// What a replacing file takes over from the file it replaces, so that a save changes no one's
// access to it.
#include <sys/stat.h>

// Gives the open new file fd the owner, group, access list (ACL), extended attributes and mode
// of the old file held open as oldFd (O_PATH is enough), whose status is old: everything comes
// from that one file, whatever its name leads to meanwhile. False, and the new file must not
// replace the old one, when the owner or the group cannot be kept (the saver is not the owner,
// or not a member of the file's group) or the access list or an attribute cannot be carried
// over; only attributes of the "security." namespace, which the system sets itself, may stay
// behind. The owner, the group and the mode are changed only where they differ from the new
// file's, so a file system that changes neither (FAT) still takes a save whose file already has
// them. The access list comes before the mode: it sets the mode's permission bits itself, and
// until then the new file stays its maker's alone, so no one gets in through the group bits
// that the list's mask would fill.
bool TakeOverFileAttributes(int fd, int oldFd, const struct stat& old);
