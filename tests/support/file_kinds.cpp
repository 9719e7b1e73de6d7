#include "tests/support/file_kinds.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "tests/support/temp_folder.h"

namespace {

constexpr uid_t kNobody = 65534;

}  // namespace

const std::vector<FileKindCase>& UnusableFileKinds() {
    static const std::vector<FileKindCase> kinds = {
        {"FIFO", FileKind::kFifo},
        {"folder", FileKind::kFolder},
        {"device", FileKind::kDevice},
        {"dangling link", FileKind::kDanglingLink},
        {"unreadable", FileKind::kUnreadable},
        {"failing read", FileKind::kFailingRead},
    };
    return kinds;
}

void PlaceFile(FileKind kind, const std::string& name, std::string_view contents) {
    namespace fs = std::filesystem;
    switch (kind) {
        case FileKind::kRegular:
            TempFolder::WriteFile(name, contents);
            return;
        case FileKind::kFifo:
            if (mkfifo(name.c_str(), 0666) != 0 || chmod(name.c_str(), 0666) != 0) {
                throw std::runtime_error("mkfifo failed");
            }
            return;
        case FileKind::kFolder:
            fs::create_directory(name);
            return;
        case FileKind::kDevice:
            fs::create_symlink("/dev/zero", name);
            return;
        case FileKind::kDanglingLink:
            fs::create_symlink("nowhere/" + name, name);
            return;
        case FileKind::kUnreadable:
            TempFolder::WriteFile(name, contents);
            fs::permissions(name, fs::perms::none);
            return;
        case FileKind::kFailingRead:
            fs::create_symlink("/proc/self/mem", name);
            return;
    }
}

bool AsOrdinaryUser(const std::function<bool()>& check) {
    if (geteuid() != 0) return check();
    std::filesystem::permissions(".", std::filesystem::perms::all);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        const bool dropped =
            setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
        _exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool CheckWith(FileKind kind, const std::function<bool()>& check) {
    return kind == FileKind::kUnreadable ? AsOrdinaryUser(check) : check();
}
