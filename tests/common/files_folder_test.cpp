#include "common/files_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

// Leaves the files in the working folder again, as before any was named.
struct ForgetFilesFolder {
    ~ForgetFilesFolder() { UseFilesFolder("", false); }
};

TEST(FilesFolder, APerUserFolderMadeAgainIsCheckedAgain) {
    TempFolder temp;
    ForgetFilesFolder forget;
    const std::string folder = temp.path() + "/orbanel";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    UseFilesFolder(folder, true);
    EXPECT_EQ(PathInFilesFolder("f"), folder + "/f");

    struct Case {
        const char* name;
        mode_t mode;
        bool used;
    };
    const Case cases[] = {
        {"made again for the user alone", 0700, true},
        {"made again for everyone to write", 0777, false},
        {"made again for its group to write", 0770, false},
        {"and then made private", 0700, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder);
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        ASSERT_EQ(chmod(folder.c_str(), c.mode), 0);
        std::string refusal;
        const std::optional<std::string> path = PathInFilesFolder("f", &refusal);
        if (c.used) {
            EXPECT_EQ(path, folder + "/f");
            EXPECT_EQ(refusal, "");
        } else {
            EXPECT_FALSE(path);
            EXPECT_EQ(refusal, "cannot use the folder " + folder +
                                   ": others may write to it; make it yours alone (chmod 700) "
                                   "and check what it holds");
        }
        EXPECT_EQ(UncheckedPathInFilesFolder("f"), folder + "/f");
    }
}

TEST(FilesFolder, TheWorkingFolderIsNamedAsTheUserWentThere) {
    TempFolder temp;
    ForgetFilesFolder forget;
    std::filesystem::create_directory("real");
    std::filesystem::create_directory_symlink("real", "link");
    std::filesystem::current_path("link");
    const char* oldPwd = std::getenv("PWD");
    const std::string saved = oldPwd ? oldPwd : "";
    struct Case {
        const char* name;
        std::string pwd;
        std::string folder;
    };
    const Case cases[] = {
        {"through the link, as the shell tells", temp.path() + "/link", temp.path() + "/link"},
        {"a PWD of another folder", temp.path(), temp.path() + "/real"},
        {"a relative PWD", "link", temp.path() + "/real"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setenv("PWD", c.pwd.c_str(), 1);
        UseWorkingFolderByName();
        EXPECT_EQ(PathInFilesFolder("f"), c.folder + "/f");
    }
    setenv("PWD", saved.c_str(), 1);
}

}  // namespace
