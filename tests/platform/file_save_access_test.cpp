// Who may read and write a file after a save: the access list (ACL), the extended attributes,
// the owner and the group of the file it replaces.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "file_routines_fixture.h"
#include "platform/descriptor.h"
#include "platform/file_attributes.h"
#include "platform/file_routines.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* AccessAcl = "system.posix_acl_access";
constexpr const char* DefaultAcl = "system.posix_acl_default";

// The kernel's form of an access list: a version, then tag, permissions and id per entry, all
// little-endian, entries ordered by tag and id.
enum AclTag : std::uint16_t { UserObj = 0x01, NamedUser = 0x02, GroupObj = 0x04, Mask = 0x10, Other = 0x20 };
constexpr std::uint32_t NoId = 0xffffffff;
constexpr std::uint32_t Alice = 60001;
constexpr std::uint32_t Bob = 60002;
constexpr std::uint32_t Shared = 60010;

struct AclEntry {
    AclTag tag;
    std::uint16_t perms;
    std::uint32_t id = NoId;
};

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

std::string AclValue(std::initializer_list<AclEntry> entries) {
    std::string bytes;
    AppendLittleEndian(bytes, 2, 4);
    for (const AclEntry& entry : entries) {
        AppendLittleEndian(bytes, entry.tag, 2);
        AppendLittleEndian(bytes, entry.perms, 2);
        AppendLittleEndian(bytes, entry.id, 4);
    }
    return bytes;
}

std::optional<std::string> Attribute(const std::string& path, const char* name) {
    std::string value(4096, '\0');
    const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
    if (size < 0) return std::nullopt;
    value.resize(static_cast<std::size_t>(size));
    return value;
}

bool SetAttribute(const std::string& path, const char* name, const std::string& value) {
    return ::setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0;
}

struct stat StatOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info;
}

class SaveAccess : public FileRoutines {
protected:
    void SetUp() override {
        FileRoutines::SetUp();
        const std::string probe = PathOf("probe");
        Write(probe, "");
        const std::string acl = AclValue({{UserObj, 6}, {NamedUser, 4, Alice}, {GroupObj, 4}, {Mask, 4}, {Other, 0}});
        if (!SetAttribute(probe, "user.probe", "x") || !SetAttribute(probe, AccessAcl, acl)) {
            GTEST_SKIP() << "the test folder's file system keeps no extended attributes or access lists";
        }
        fs::remove(probe);
    }
};

// The named user keeps its entry, the owning group keeps read only, though the mask (and so the
// mode's group bits) allows writing, and the other attributes and the set-group-id bit stay.
TEST_F(SaveAccess, TheAccessListAndTheExtendedAttributesSurviveASave) {
    const std::string path = PathOf("dict.txt");
    Write(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 02640), 0);
    const std::string acl = AclValue({{UserObj, 6}, {NamedUser, 6, Alice}, {GroupObj, 4}, {Mask, 6}, {Other, 0}});
    ASSERT_TRUE(SetAttribute(path, AccessAcl, acl));
    ASSERT_TRUE(SetAttribute(path, "user.note", "kept"));
    ASSERT_TRUE(SetAttribute(path, "user.empty", ""));

    ASSERT_TRUE(WriteFileAtomically(path, "new"));

    EXPECT_EQ(ReadWholeFile(path), "new");
    EXPECT_EQ(Attribute(path, AccessAcl), acl);
    EXPECT_EQ(Attribute(path, "user.note"), "kept");
    EXPECT_EQ(Attribute(path, "user.empty"), "");
    EXPECT_EQ(StatOf(path).st_mode & 07777, 02660u);
    EXPECT_TRUE(OtherNames("dict.txt").empty());
}

// A folder's default list would give a file made in it entries the old file never had.
TEST_F(SaveAccess, AFolderDefaultListGivesNoOneAccessTheOldFileDidNotGive) {
    fs::create_directory(PathOf("shared"));
    const std::string defaults = AclValue({{UserObj, 7}, {NamedUser, 6, Alice}, {GroupObj, 5}, {Mask, 7}, {Other, 0}});
    ASSERT_TRUE(SetAttribute(PathOf("shared"), DefaultAcl, defaults));
    const std::string path = PathOf("shared/dict.txt");
    Write(path, "old");
    ASSERT_EQ(::removexattr(path.c_str(), AccessAcl), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

    ASSERT_TRUE(WriteFileAtomically(path, "new"));

    EXPECT_EQ(Attribute(path, AccessAcl), std::nullopt);
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0640u);
}

// A member of a shared folder's group renames a file of his own, with an access list that lets
// him read it, over the file as soon as its owner's save has made the new file: the save is
// refused, so the owner's new content never gets his access list, and his file stays.
TEST_F(SaveAccess, AFileSwappedInDuringTheSaveIsNeitherReplacedNorCopied) {
    const std::string path = PathOf("dict.txt");
    Write(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const std::string intruders = AclValue({{UserObj, 6}, {NamedUser, 6, Bob}, {GroupObj, 4}, {Mask, 6}, {Other, 0}});
    SetTempFileCreatedHook([&](const std::string&) {
        const std::string own = PathOf("own.txt");
        Write(own, "intruder's");
        ASSERT_TRUE(SetAttribute(own, AccessAcl, intruders));
        ASSERT_EQ(::rename(own.c_str(), path.c_str()), 0);
    });
    const bool saved = WriteFileAtomically(path, "new");
    SetTempFileCreatedHook({});

    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadWholeFile(path), "intruder's");
    EXPECT_TRUE(OtherNames("dict.txt").empty());
}

// Whatever the umask, the new file takes the old one's attributes: an attribute of the "user."
// namespace is set only on a file its maker may write.
TEST_F(SaveAccess, AnAttributeIsCarriedOverUnderAUmaskThatTakesAwayTheRightToWrite) {
    const std::optional<User> saver = UnprivilegedUser();   // root would write any file
    ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
    const std::string path = PathOf("dict.txt");
    Write(path, "old");
    ASSERT_TRUE(SetAttribute(path, "user.note", "kept"));
    if (saver) {
        ASSERT_EQ(::chown(path.c_str(), saver->uid, saver->groups.front()), 0);
    }
    for (const mode_t umask : {0222, 0277}) {
        const int saved = RunInChild(saver, [&] {
            ::umask(umask);
            return WriteFileAtomically(path, "new") ? 0 : 1;
        });
        EXPECT_EQ(saved, 0) << std::oct << umask;
        EXPECT_EQ(Attribute(path, "user.note"), "kept") << std::oct << umask;
        EXPECT_EQ(StatOf(path).st_mode & 07777, 0644u) << std::oct << umask;
    }
}

// An attribute that someone fills between the query of its size and its read is copied with
// a value it had, never as that many zero bytes.
TEST_F(SaveAccess, AnAttributeThatGrowsWhileItIsReadIsCopiedAsWritten) {
    const std::string path = PathOf("dict.txt");
    Write(path, "old");
    ASSERT_TRUE(SetAttribute(path, "user.race", ""));
    const Descriptor old(::open(path.c_str(), O_PATH | O_CLOEXEC));
    const struct stat oldInfo = StatOf(path);
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        while (!stop) {
            SetAttribute(path, "user.race", "");
            SetAttribute(path, "user.race", "grown");
        }
    });
    std::set<std::string> copied;
    int refused = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::string copy = PathOf("copy");
        const Descriptor fd(::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (!TakeOverFileAttributes(fd.Get(), old.Get(), oldInfo)) ++refused;
        copied.insert(Attribute(copy, "user.race").value_or("(none)"));
        ::removexattr(copy.c_str(), "user.race");
    }
    stop = true;
    writer.join();
    EXPECT_EQ(refused, 0);
    for (const std::string& value : copied) EXPECT_TRUE(value == "" || value == "grown") << value.size() << " bytes";
}

struct OwnerCase {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;
    User saver;
    bool saves;
};

void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }

class SaveByAnotherUser : public FileRoutines, public testing::WithParamInterface<OwnerCase> {
protected:
    // Runs the save in a child process that has taken the user's identity: 0 saved, 1 refused.
    static int SaveAs(const User& user, const std::string& path) {
        return RunInChild(user, [&] { return WriteFileAtomically(path, "new") ? 0 : 1; });
    }
};

// A save either leaves the file with the owner, group and mode it had, or leaves it alone: no
// save hands it to the saver or to the saver's group.
TEST_P(SaveByAnotherUser, KeepsTheOwnerAndGroupOrLeavesTheFileAlone) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can take the identity of other users";
    const OwnerCase& c = GetParam();
    ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
    const std::string path = PathOf("dict.txt");
    Write(path, "old");
    ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);

    EXPECT_EQ(SaveAs(c.saver, path), c.saves ? 0 : 1);

    const struct stat info = StatOf(path);
    EXPECT_EQ(info.st_uid, c.owner);
    EXPECT_EQ(info.st_gid, c.group);
    EXPECT_EQ(info.st_mode & 07777, c.mode);
    EXPECT_EQ(ReadWholeFile(path), c.saves ? "new" : "old");
    EXPECT_TRUE(OtherNames("dict.txt").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveByAnotherUser,
    testing::Values(OwnerCase{"others_file_open_to_all", Alice, Alice, 0666, {Bob, {Bob}}, false},
                    OwnerCase{"group_file_saved_by_a_member", Alice, Shared, 0660, {Bob, {Bob, Shared}}, false},
                    OwnerCase{"own_file_of_a_group_the_owner_left", Alice, Shared, 0660, {Alice, {Alice}}, false},
                    OwnerCase{"own_file", Alice, Alice, 0640, {Alice, {Alice}}, true},
                    OwnerCase{"own_file_of_a_shared_group", Alice, Shared, 0660, {Alice, {Alice, Shared}}, true}),
    [](const testing::TestParamInfo<OwnerCase>& info) { return std::string(info.param.name); });

}  // namespace
