#pragma once

#include <chrono>

// Inside the layer only: whether the session bus can be relied on.

enum class SessionBusReply {
    kAnswered,  // it began to authenticate a connection
    kSilent,    // it took the connection and said nothing within the patience given
    kUnknown,   // none to reach, or one of a kind not asked here (TCP, launchers)
};

// Opens a connection to the session bus that libdbus would use
// (DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus) and asks it to begin
// authenticating, as every client does first, waiting at most `patience`.
SessionBusReply AskSessionBus(std::chrono::milliseconds patience);
