#include "platform/shell/default_application.h"

#include <dlfcn.h>
#include <gio/gio.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "platform/shell/patient_call.h"
#include "platform/text/app_name.h"

namespace {

// GIO's launcher, loaded the first time a file is opened rather than with
// the program: linked, it and the six libraries it brings cost every start
// of the clock two to three milliseconds before its first picture.
struct Launcher {
    decltype(&g_app_info_launch_default_for_uri) launchDefaultForUri = nullptr;
    decltype(&g_io_error_quark) ioErrorQuark = nullptr;
};

template <typename Function>
void Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
}

// Null when GIO cannot be loaded; said once.
const Launcher* LoadLauncher() {
    static const Launcher launcher = [] {
        Launcher loaded;
        // Never unloaded: GIO registers types with GLib for good.
        if (void* gio = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL)) {
            Find(gio, "g_app_info_launch_default_for_uri", loaded.launchDefaultForUri);
            Find(gio, "g_io_error_quark", loaded.ioErrorQuark);
        }
        if (!loaded.launchDefaultForUri || !loaded.ioErrorQuark) {
            std::fprintf(stderr, "%s: cannot open files with the desktop's applications: %s\n",
                         AfxGetAppName(), dlerror());
        }
        return loaded;
    }();
    return launcher.launchDefaultForUri && launcher.ioErrorQuark ? &launcher : nullptr;
}

// Opens the file through GIO, on whatever thread.
OpenResult Launch(const std::string& localPath) {
    const Launcher* launcher = LoadLauncher();
    if (!launcher) return OpenResult::kFailed;
    GError* error = nullptr;
    gchar* uri = g_filename_to_uri(localPath.c_str(), nullptr, &error);
    // Unlike xdg-open this does not wait for the application, and unlike Qt's
    // desktop services it tells whether one was found and started.
    const bool opened = uri && launcher->launchDefaultForUri(uri, nullptr, &error);
    g_free(uri);
    OpenResult result = OpenResult::kOpened;
    if (!opened) {
        const bool noApplication =
            error && error->domain == launcher->ioErrorQuark() &&
            (error->code == G_IO_ERROR_NOT_SUPPORTED || error->code == G_IO_ERROR_NOT_FOUND);
        result = noApplication ? OpenResult::kNoApplication : OpenResult::kFailed;
    }
    if (error) g_error_free(error);
    return result;
}

// GIO tells the session bus of each start, and waits for the bus without end
// to take part: a bus that takes connections and never answers (a stopped
// dbus-daemon) would hold the launch for good. A start takes milliseconds.
constexpr std::chrono::seconds kLaunchPatience{5};

}  // namespace

OpenResult OpenInDefaultApplication(const std::string& localPath) {
    // The launch's own, for it may outlive this call.
    auto result = std::make_shared<OpenResult>(OpenResult::kFailed);
    const bool answered =
        CallWithPatience([localPath, result] { *result = Launch(localPath); }, kLaunchPatience);
    return answered ? *result : OpenResult::kFailed;
}
