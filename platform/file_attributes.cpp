#include "platform/file_attributes.h"

#include "platform/descriptor.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr const char* AccessAclName = "system.posix_acl_access";

struct ExtendedAttribute {
    std::string name;
    std::string value;
};

// Fills buffer by call(data, size), a call of the listxattr/getxattr kind that reports ERANGE
// when the buffer is too small; false on any other error. The size asked for first is only a
// hint: what someone else wrote meanwhile may be longer, so the read always has room for more
// (a call with no room at all would give the size again, not the value) and grows until it
// fits, which the kernel's limit of 64 KiB for a value and for a list of names bounds.
template <class Call>
bool ReadSized(std::string& buffer, Call call) {
    const ssize_t hint = call(nullptr, 0);
    if (hint < 0) return false;
    std::size_t room = static_cast<std::size_t>(hint) + 1;
    for (;;) {
        buffer.assign(room, '\0');
        const ssize_t size = call(buffer.data(), buffer.size());
        if (size >= 0) {
            buffer.resize(static_cast<std::size_t>(size));
            return true;
        }
        if (errno != ERANGE) return false;
        room *= 2;
    }
}

// Every extended attribute of the file that the path leads to (a link followed, as the name of a
// descriptor is one); an empty list where the file system keeps none, nothing when they cannot
// be read.
std::optional<std::vector<ExtendedAttribute>> ReadExtendedAttributes(const std::string& path) {
    std::string names;
    if (!ReadSized(names, [&](char* data, std::size_t size) { return ::listxattr(path.c_str(), data, size); })) {
        if (errno == ENOTSUP) return std::vector<ExtendedAttribute>{};
        return std::nullopt;
    }
    std::vector<ExtendedAttribute> attributes;
    for (std::size_t start = 0; start < names.size();) {
        const std::size_t end = names.find('\0', start);
        ExtendedAttribute attribute{names.substr(start, end - start), {}};
        start = end == std::string::npos ? names.size() : end + 1;
        const bool read = ReadSized(attribute.value, [&](char* data, std::size_t size) {
            return ::getxattr(path.c_str(), attribute.name.c_str(), data, size);
        });
        if (read) {
            attributes.push_back(std::move(attribute));
        } else if (errno != ENODATA) {   // one removed meanwhile is simply gone
            return std::nullopt;
        }
    }
    return attributes;
}

bool SetBySystem(std::string_view name) { return name.starts_with("security."); }

// The new file ends with exactly the old one's access list: one that it got from a default list
// of its folder goes when the old file had none.
bool CarryOverExtendedAttributes(int fd, const std::vector<ExtendedAttribute>& attributes) {
    bool hasAccessAcl = false;
    for (const ExtendedAttribute& attribute : attributes) {
        hasAccessAcl = hasAccessAcl || attribute.name == AccessAclName;
        const bool set =
            ::fsetxattr(fd, attribute.name.c_str(), attribute.value.data(), attribute.value.size(), 0) == 0;
        if (!set && !SetBySystem(attribute.name)) return false;
    }
    return hasAccessAcl || ::fremovexattr(fd, AccessAclName) == 0 || errno == ENODATA || errno == ENOTSUP;
}

// Only what differs is changed: the other id is left as it is (-1).
bool TakeOverOwner(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) return false;
    if (now.st_uid == old.st_uid && now.st_gid == old.st_gid) return true;
    return ::fchown(fd, now.st_uid == old.st_uid ? static_cast<uid_t>(-1) : old.st_uid,
                    now.st_gid == old.st_gid ? static_cast<gid_t>(-1) : old.st_gid) == 0;
}

bool TakeOverMode(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) return false;
    return (now.st_mode & 07777) == (old.st_mode & 07777) || ::fchmod(fd, old.st_mode & 07777) == 0;
}

}  // namespace

// A change of owner clears file capabilities, so the attributes come after it; the mode comes
// last, after the access list, and puts back the set-id bits, which the new file never had.
bool TakeOverFileAttributes(int fd, int oldFd, const struct stat& old) {
    const std::optional<std::vector<ExtendedAttribute>> attributes = ReadExtendedAttributes(DescriptorPath(oldFd));
    return attributes && TakeOverOwner(fd, old) && CarryOverExtendedAttributes(fd, *attributes) && TakeOverMode(fd, old);
}
