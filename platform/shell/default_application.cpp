#include "platform/shell/default_application.h"

#include <gio/gio.h>

OpenResult OpenInDefaultApplication(const std::string& localPath) {
    GError* error = nullptr;
    gchar* uri = g_filename_to_uri(localPath.c_str(), nullptr, &error);
    // Unlike xdg-open this does not wait for the application, and unlike Qt's
    // desktop services it tells whether one was found and started.
    const bool opened = uri && g_app_info_launch_default_for_uri(uri, nullptr, &error);
    g_free(uri);
    OpenResult result = OpenResult::kOpened;
    if (!opened) {
        const bool noApplication =
            error && error->domain == G_IO_ERROR &&
            (error->code == G_IO_ERROR_NOT_SUPPORTED || error->code == G_IO_ERROR_NOT_FOUND);
        result = noApplication ? OpenResult::kNoApplication : OpenResult::kFailed;
    }
    if (error) g_error_free(error);
    return result;
}
