#include "common/link_rule.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "common/file_save.h"
#include "tests/support/file_kinds.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kRoot = 0;
constexpr uid_t kUser = 1000;
constexpr uid_t kOtherUser = 1001;
constexpr uid_t kNobody = 65534;
// Owns nothing on the machine: the user who plants links in the tests below.
constexpr uid_t kPlanter = 4242;

struct LinkCase {
    const char* name;
    uid_t follower;
    uid_t linkOwner;
    mode_t folderMode;
    uid_t folderOwner;
    bool followed;
};

TEST(MayFollowLink, RefusesOnlyAnotherUsersLinkInASharedFolder) {
    const LinkCase cases[] = {
        {"another user's link in a private folder", kUser, kOtherUser, 0755, kOtherUser, true},
        {"in a folder everyone may write, not sticky", kUser, kOtherUser, 0777, kRoot, true},
        {"in a sticky folder that only its group may write", kUser, kOtherUser, 01770, kRoot, true},
        {"in a sticky folder that everyone may write", kUser, kOtherUser, 01777, kRoot, false},
        {"own link there", kUser, kUser, 01777, kRoot, true},
        {"the folder owner's link there", kUser, kRoot, 01777, kRoot, true},
        {"root, another user's link there", kRoot, kUser, 01777, kRoot, false},
        {"root, in a user's shared folder, the owner's link", kRoot, kUser, 01777, kUser, true},
        {"root, in a user's shared folder, a third user's link", kRoot, kOtherUser, 01777, kUser,
         false},
        {"a user, in own shared folder, root's link", kUser, kRoot, 01777, kUser, false},
        {"set-id bits besides do not matter", kUser, kOtherUser, 07777, kRoot, false},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MayFollowLink(c.follower, c.linkOwner, c.folderMode, c.folderOwner), c.followed);
    }
}

constexpr char kOld[] = "the file behind the link\n";
constexpr char kNew[] = "settings\r\n";

// A folder "shared" that everyone may write, as /tmp, owned by `owner`, and a
// file "mine" of `user` beside it; "shared/f" is a link to "mine" owned by
// `linkOwner`.
void PlantLink(uid_t user, uid_t owner, uid_t linkOwner) {
    fs::create_directory("shared");
    ASSERT_EQ(chown("shared", owner, owner), 0);
    fs::permissions("shared", fs::perms(01777));
    TempFolder::WriteFile("mine", kOld);
    ASSERT_EQ(chown("mine", user, user), 0);
    fs::create_symlink("../mine", "shared/f");
    ASSERT_EQ(lchown("shared/f", linkOwner, linkOwner), 0);
}

bool SavedThroughLink(std::string& error) {
    return SaveFile("shared/f", kNew, error);
}

TEST(SaveFile, AnotherUsersLinkInASharedFolderIsNotFollowed) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make a link of another user";
    struct Saver {
        const char* name;
        uid_t uid;
    };
    for (const Saver saver : {Saver{"as root", kRoot}, Saver{"as a plain user", kNobody}}) {
        SCOPED_TRACE(saver.name);
        TempFolder folder;
        PlantLink(saver.uid, kRoot, kPlanter);
        const auto save = [] {
            std::string error;
            return !SavedThroughLink(error) &&
                   error == "Not following a link that another user made in a shared folder";
        };
        EXPECT_TRUE(saver.uid == kRoot ? save() : AsOrdinaryUser(save));
        EXPECT_EQ(TempFolder::ReadFile("mine"), kOld);
        EXPECT_TRUE(fs::is_symlink("shared/f"));
        EXPECT_EQ(TempFolder::Names(folder.path() + "/shared"), std::set<std::string>{"f"});
    }
}

TEST(SaveFile, LinksTheKernelFollowsInASharedFolderAreFollowed) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make a link of another user";
    struct Case {
        const char* name;
        uid_t folderOwner;
        uid_t linkOwner;
    };
    const Case cases[] = {
        {"own link", kRoot, kNobody},
        {"the folder owner's link", kPlanter, kPlanter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        PlantLink(kNobody, c.folderOwner, c.linkOwner);
        EXPECT_TRUE(AsOrdinaryUser([] {
            std::string error;
            return SavedThroughLink(error);
        }));
        EXPECT_EQ(TempFolder::ReadFile("mine"), kNew);
        EXPECT_TRUE(fs::is_symlink("shared/f"));
    }
}

}  // namespace
