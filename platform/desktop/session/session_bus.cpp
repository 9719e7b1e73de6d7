#include "platform/desktop/session/session_bus.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A socket of the local transport: a path, or a name in the abstract space.
struct SocketName {
    std::string name;
    bool abstract = false;
};

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Undoes the %XX escapes of a value in a D-Bus address.
std::string Unescaped(std::string_view value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        unsigned char byte = 0;
        const char* hex = value.data() + i + 1;
        if (value[i] == '%' && i + 2 < value.size() &&
            std::from_chars(hex, hex + 2, byte, 16).ptr == hex + 2) {
            text += static_cast<char>(byte);
            i += 2;
        } else {
            text += value[i];
        }
    }
    return text;
}

// The socket that one entry of a D-Bus address names ("unix:path=/run/user/
// 1000/bus,guid=…"), when it is of the local transport.
std::optional<SocketName> LocalSocket(std::string_view entry) {
    constexpr std::string_view kLocal = "unix:";
    if (!entry.starts_with(kLocal)) return std::nullopt;
    for (std::string_view pair : Split(entry.substr(kLocal.size()), ',')) {
        const size_t equals = pair.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = pair.substr(0, equals);
        const std::string value = Unescaped(pair.substr(equals + 1));
        if (key == "path") return SocketName{value, false};
        if (key == "abstract") return SocketName{value, true};
        if (key == "runtime" && value == "yes") {
            const char* runtime = std::getenv("XDG_RUNTIME_DIR");
            if (runtime) return SocketName{std::string(runtime) + "/bus", false};
        }
    }
    return std::nullopt;
}

// The entries libdbus would try, in order: those of DBUS_SESSION_BUS_ADDRESS,
// else the user's bus socket in the runtime folder when there is one.
std::vector<std::string> SessionBusEntries() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) {
        std::vector<std::string> entries;
        for (std::string_view entry : Split(address, ';')) {
            if (!entry.empty()) entries.emplace_back(entry);
        }
        return entries;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime) return {};
    const std::string path = std::string(runtime) + "/bus";
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode) ||
        status.st_uid != getuid()) {
        return {};
    }
    return {"unix:path=" + path};
}

// A connected socket, -1 when the name takes none, or -2 when the bus's queue
// of connections to take is full: a bus that takes none.
int Connect(const SocketName& socketName) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t offset = socketName.abstract ? 1 : 0;
    if (socketName.name.size() + offset >= sizeof address.sun_path) return -1;
    socketName.name.copy(address.sun_path + offset, socketName.name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                               socketName.name.size() + (offset ? 0 : 1));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) return fd;
    const int error = errno;
    close(fd);
    return error == EAGAIN ? -2 : -1;
}

// Begins authentication as libdbus does and waits for any answer.
SessionBusReply Ask(int fd, std::chrono::milliseconds patience) {
    std::string request(1, '\0');
    request += "AUTH EXTERNAL ";
    for (char digit : std::to_string(getuid())) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(digit));
        request += hex;
    }
    request += "\r\n";
    if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(request.size())) {
        return SessionBusReply::kUnknown;
    }
    pollfd reply{fd, POLLIN, 0};
    int ready;
    do {
        ready = poll(&reply, 1, static_cast<int>(patience.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0 ? SessionBusReply::kAnswered : SessionBusReply::kSilent;
}

}  // namespace

SessionBusReply AskSessionBus(std::chrono::milliseconds patience) {
    for (const std::string& entry : SessionBusEntries()) {
        const std::optional<SocketName> socketName = LocalSocket(entry);
        if (!socketName) return SessionBusReply::kUnknown;
        const int fd = Connect(*socketName);
        if (fd == -2) return SessionBusReply::kSilent;
        if (fd < 0) continue;
        const SessionBusReply reply = Ask(fd, patience);
        close(fd);
        return reply;
    }
    return SessionBusReply::kUnknown;
}
