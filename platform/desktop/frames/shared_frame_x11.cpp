#include "platform/desktop/frames/shared_frame_x11.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/socket.h>

#include <QGuiApplication>

#include <cstdlib>

namespace {

struct Attached {
    xcb_connection_t* connection;
    xcb_shm_seg_t segment;
    void* pixels;
};

void Release(void* info) {
    auto* attached = static_cast<Attached*>(info);
    // The server lets go after the requests sent before, which may still
    // read the pixels. Once the application is gone its connection is too,
    // and the server let go when it closed.
    if (qGuiApp) {
        xcb_shm_detach(attached->connection, attached->segment);
        xcb_flush(attached->connection);
    }
    shmdt(attached->pixels);
    delete attached;
}

}  // namespace

bool ServerSharesMemory(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!shm || !shm->present) return false;
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getsockname(xcb_get_file_descriptor(connection), reinterpret_cast<sockaddr*>(&address),
                       &length) == 0 &&
           address.ss_family == AF_UNIX;
}

std::optional<SharedFrame> MakeSharedFrame(xcb_connection_t* connection, const QSize& size) {
    if (size.isEmpty()) return std::nullopt;
    const size_t bytes = static_cast<size_t>(size.width()) * 4 * static_cast<size_t>(size.height());
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) return std::nullopt;
    void* pixels = shmat(id, nullptr, 0);
    const xcb_shm_seg_t segment = xcb_generate_id(connection);
    xcb_generic_error_t* error = nullptr;
    if (pixels != reinterpret_cast<void*>(-1)) {
        error = xcb_request_check(connection,
                                  xcb_shm_attach_checked(connection, segment, id, /*read_only=*/1));
    }
    // Marked to go once both sides have let go; nobody else can attach it.
    shmctl(id, IPC_RMID, nullptr);
    if (pixels == reinterpret_cast<void*>(-1)) return std::nullopt;
    if (error) {
        // A server in another namespace, or one that may not read our memory.
        free(error);
        shmdt(pixels);
        return std::nullopt;
    }
    QImage image(static_cast<uchar*>(pixels), size.width(), size.height(), size.width() * 4,
                 QImage::Format_RGB32, Release, new Attached{connection, segment, pixels});
    image.fill(Qt::white);
    return SharedFrame{std::move(image), segment};
}
