#include "platform/file_attributes.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr const char* AccessAclName = "system.posix_acl_access";
// Attributes grown by someone else between the size query and the read are asked for again,
// this many times at most.
constexpr int SizeAttempts = 4;

struct ExtendedAttribute {
    std::string name;
    std::string value;
};

// Fills buffer by call(data, size), a call of the listxattr/getxattr kind that reports ERANGE
// when the buffer is too small; false on any other error.
template <class Call>
bool ReadSized(std::string& buffer, Call call) {
    for (int attempt = 0; attempt < SizeAttempts; ++attempt) {
        const ssize_t needed = call(nullptr, 0);
        if (needed < 0) return false;
        buffer.assign(static_cast<std::size_t>(needed), '\0');
        const ssize_t size = call(buffer.data(), buffer.size());
        if (size >= 0) {
            buffer.resize(static_cast<std::size_t>(size));
            return true;
        }
        if (errno != ERANGE) return false;
    }
    return false;
}

// Every extended attribute of the file (not followed if a link); an empty list where the file
// system keeps none, nothing when they cannot be read.
std::optional<std::vector<ExtendedAttribute>> ReadExtendedAttributes(const std::string& path) {
    std::string names;
    if (!ReadSized(names, [&](char* data, std::size_t size) { return ::llistxattr(path.c_str(), data, size); })) {
        if (errno == ENOTSUP) return std::vector<ExtendedAttribute>{};
        return std::nullopt;
    }
    std::vector<ExtendedAttribute> attributes;
    for (std::size_t start = 0; start < names.size();) {
        const std::size_t end = names.find('\0', start);
        ExtendedAttribute attribute{names.substr(start, end - start), {}};
        start = end == std::string::npos ? names.size() : end + 1;
        const bool read = ReadSized(attribute.value, [&](char* data, std::size_t size) {
            return ::lgetxattr(path.c_str(), attribute.name.c_str(), data, size);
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

}  // namespace

// A change of owner clears file capabilities, so the attributes come after it; the mode comes
// last, after the access list, and puts back the set-id bits, which the new file never had.
bool TakeOverFileAttributes(int fd, const std::string& oldPath, const struct stat& old) {
    const std::optional<std::vector<ExtendedAttribute>> attributes = ReadExtendedAttributes(oldPath);
    return attributes && ::fchown(fd, old.st_uid, old.st_gid) == 0 && CarryOverExtendedAttributes(fd, *attributes) &&
           ::fchmod(fd, old.st_mode & 07777) == 0;
}
