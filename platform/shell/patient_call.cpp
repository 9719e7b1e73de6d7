#include "platform/shell/patient_call.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// What the caller and the call's thread share, for as long as either needs it.
struct PendingCall {
    std::mutex mutex;
    bool returned = false;
    // The loop the caller waits in, while it waits.
    QEventLoop* waiting = nullptr;
};

}  // namespace

bool CallWithPatience(std::function<void()> call, std::chrono::milliseconds patience) {
    auto pending = std::make_shared<PendingCall>();
    QEventLoop loop;
    pending->waiting = &loop;
    try {
        // Detached: a call that never returns must not hold up the end of the
        // program, which takes the thread with it wherever it waits.
        std::thread([pending, call = std::move(call)] {
            call();
            const std::lock_guard lock(pending->mutex);
            pending->returned = true;
            if (pending->waiting) {
                QMetaObject::invokeMethod(pending->waiting, &QEventLoop::quit,
                                          Qt::QueuedConnection);
            }
        }).detach();
    } catch (const std::system_error&) {
        return false;  // no thread to be had
    }
    QTimer::singleShot(patience, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    const std::lock_guard lock(pending->mutex);
    pending->waiting = nullptr;
    return pending->returned;
}
