#pragma once

// Inside the layer only: frames whose pixels the X server reads where they
// lie, through its shared-memory extension.

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QImage>

#include <optional>

// Whether the server can share memory with us: it has the extension and
// sits on this machine at the other end of a local socket. (A server
// reached over the network would look up our segment's number among its
// own machine's.)
bool ServerSharesMemory(xcb_connection_t* connection);

// A white frame of `size` in a segment the server has attached, with the
// segment's id; nothing where a segment cannot be made or attached. The
// frame lets the segment go when its last copy does.
struct SharedFrame {
    QImage image;
    xcb_shm_seg_t segment;
};
std::optional<SharedFrame> MakeSharedFrame(xcb_connection_t* connection, const QSize& size);
