#include "platform/desktop/session/accessibility_bridge.h"

#include <QAccessible>
#include <QByteArray>

#include <cstdio>
#include <optional>

#include "platform/text/app_name.h"

void MakeAccessibilityBridgeWithoutSessionBus(const std::function<void()>& makeApplication) {
    constexpr char kAddress[] = "DBUS_SESSION_BUS_ADDRESS";
    const std::optional<QByteArray> address =
        qEnvironmentVariableIsSet(kAddress) ? std::optional(qgetenv(kAddress)) : std::nullopt;
    // A kind of address that libdbus does not know fails at once.
    qputenv(kAddress, "unanswered:");
    makeApplication();
    QAccessible::isActive();
    // Programs started from here get the user's bus, whatever it does.
    if (address) {
        qputenv(kAddress, *address);
    } else {
        qunsetenv(kAddress);
    }
    std::fprintf(stderr,
                 "%s: the session bus does not answer; screen readers will not find the program"
                 " this time\n",
                 AfxGetAppName());
}
