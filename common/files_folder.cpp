#include "common/files_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <mutex>

namespace {

struct FilesFolder {
    std::mutex lock;
    std::string path;  // empty: the working folder
    bool perUser = false;
};

FilesFolder& Folder() {
    static FilesFolder folder;
    return folder;
}

bool SameFolder(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Called with the lock held.
std::string UncheckedPath(const FilesFolder& files, const char* name) {
    if (files.path.empty()) return name;
    return files.path + (files.path.ends_with('/') ? "" : "/") + name;
}

}  // namespace

const char* PerUserFolderRefusal(const struct stat& folder) {
    // A folder that another user could write to is not made private here
    // either: whatever was put into it meanwhile would stay.
    if (folder.st_uid != geteuid()) return "it belongs to another user";
    if (folder.st_mode & (S_IWGRP | S_IWOTH)) {
        return "others may write to it; make it yours alone (chmod 700) and check what it holds";
    }
    return nullptr;
}

void UseFilesFolder(std::string folder, bool perUser) {
    FilesFolder& files = Folder();
    const std::lock_guard<std::mutex> held(files.lock);
    files.path = std::move(folder);
    files.perUser = perUser;
}

void UseWorkingFolderByName() {
    struct stat here {};
    struct stat named {};
    const char* pwd = std::getenv("PWD");
    if (pwd && pwd[0] == '/' && stat(".", &here) == 0 && stat(pwd, &named) == 0 &&
        SameFolder(here, named)) {
        UseFilesFolder(pwd, false);
        return;
    }
    if (char* real = getcwd(nullptr, 0)) {
        UseFilesFolder(real, false);
        std::free(real);
    }
}

std::string UncheckedPathInFilesFolder(const char* name) {
    FilesFolder& files = Folder();
    const std::lock_guard<std::mutex> held(files.lock);
    return UncheckedPath(files, name);
}

std::optional<std::string> PathInFilesFolder(const char* name, std::string* refusal) {
    FilesFolder& files = Folder();
    std::string folderPath;
    {
        const std::lock_guard<std::mutex> held(files.lock);
        if (!files.perUser) return UncheckedPath(files, name);
        folderPath = files.path;
    }
    // Checked at every read and save, which are rare, and without the lock
    // held: a folder that does not answer holds up only this caller. A
    // folder that is missing now has no files either: the readers and the
    // save find that out for themselves.
    struct stat folder {};
    if (stat(folderPath.c_str(), &folder) == 0) {
        if (const char* reason = PerUserFolderRefusal(folder)) {
            if (refusal) *refusal = "cannot use the folder " + folderPath + ": " + reason;
            return std::nullopt;
        }
    }
    const std::lock_guard<std::mutex> held(files.lock);
    return UncheckedPath(files, name);
}
