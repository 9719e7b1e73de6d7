#pragma once

#include <string>

// The new contents of a file on their way into its folder. While written they
// are in an unnamed file (O_TMPFILE) where the file system has them, and take
// the name "<file>.saving-XXXXXX", with a random suffix found free, only for
// the moment before they are renamed over the file; elsewhere they have such a
// name all along. Nobody can thus plant or take the name beforehand, in a
// folder that others may write, to stop or redirect a save.
//
// The file is locked (flock) as long as this process holds it. A crash can
// leave one behind under its name; the next save here removes such files
// that belong to its user and that no running save holds, and nothing else.
class SaveTempFile {
  public:
    // Makes the file for `path`; fd() is -1 and errno says why when it cannot.
    explicit SaveTempFile(const std::string& path);
    ~SaveTempFile();
    SaveTempFile(const SaveTempFile&) = delete;
    SaveTempFile& operator=(const SaveTempFile&) = delete;

    int fd() const { return fd_; }

    // Renames the written file over `path`; false with errno set on failure.
    bool ReplaceFile(const std::string& path);

  private:
    bool Name();

    std::string prefix_;  // "<path>.saving-"
    std::string name_;
    bool named_ = false;  // whether name_ is ours to remove
    int fd_ = -1;
};
