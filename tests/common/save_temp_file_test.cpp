#include "common/save_temp_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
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

constexpr char kNew[] = "settings\r\n";
constexpr char kPlanted[] = "planted\n";
constexpr uid_t kPlanter = 4242;

bool Saves(const std::string& path) {
    std::string error;
    const bool saved = SaveFile(path.c_str(), kNew, error);
    if (!saved) ADD_FAILURE() << error;
    return saved && TempFolder::ReadFile(path) == kNew;
}

// What another user may put beside the file in a folder that everyone may
// write: the names a save could choose, as files, links and folders.
TEST(SaveTempFile, NamesAnotherUserPlantedNeitherStopNorRedirectTheSave) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make files of another user";
    for (const bool asRoot : {true, false}) {
        SCOPED_TRACE(asRoot ? "as root" : "as a plain user");
        TempFolder folder;
        fs::create_directory("shared");
        fs::permissions("shared", fs::perms(01777));
        TempFolder::WriteFile("victim", kPlanted);
        const std::string planted[] = {"f.saving", "f.saving-AAAAAA", "f.saving-Link01",
                                       "f.saving-Dir001"};
        TempFolder::WriteFile("shared/" + planted[0], kPlanted);
        TempFolder::WriteFile("shared/" + planted[1], kPlanted);
        fs::create_symlink("../victim", "shared/" + planted[2]);
        fs::create_directory("shared/" + planted[3]);
        for (const std::string& name : planted) {
            ASSERT_EQ(lchown(("shared/" + name).c_str(), kPlanter, kPlanter), 0);
        }
        const auto save = [] { return Saves("shared/f"); };
        EXPECT_TRUE(asRoot ? save() : AsOrdinaryUser(save));
        std::set<std::string> expected(std::begin(planted), std::end(planted));
        expected.insert("f");
        EXPECT_EQ(TempFolder::Names("shared"), expected);
        EXPECT_EQ(TempFolder::ReadFile("victim"), kPlanted);
        EXPECT_EQ(TempFolder::ReadFile("shared/" + planted[0]), kPlanted);
        EXPECT_EQ(TempFolder::ReadFile("shared/" + planted[1]), kPlanted);
    }
}

// A crash leaves the new contents under a temporary name only in the moment
// before the rename; the next save removes what is left, if it is the user's
// own and no running save holds it.
TEST(SaveTempFile, ASaveRemovesOnlyWhatACrashedSaveOfItsUserLeft) {
    TempFolder folder;
    TempFolder::WriteFile("f", "old");
    TempFolder::WriteFile("f.saving-Crash1", kPlanted);  // left by a crash
    TempFolder::WriteFile("f.saving-Held01", kPlanted);  // a save running now
    const int held = open("f.saving-Held01", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    TempFolder::WriteFile("other", kPlanted);
    fs::create_symlink("other", "f.saving-Link01");
    TempFolder::WriteFile("f.saving-Long012", kPlanted);  // not a name a save chooses
    TempFolder::WriteFile("g.saving-Crash1", kPlanted);   // another file's
    EXPECT_TRUE(Saves("f"));
    close(held);
    EXPECT_EQ(TempFolder::Names("."),
              (std::set<std::string>{"f", "f.saving-Held01", "other", "f.saving-Link01",
                                     "f.saving-Long012", "g.saving-Crash1"}));
    EXPECT_EQ(TempFolder::ReadFile("other"), kPlanted);
}

}  // namespace
