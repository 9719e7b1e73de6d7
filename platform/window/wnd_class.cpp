#include "platform/window/wnd_class.h"

#include <QPixmap>
#include <QResource>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/window/icon_pixels.h"
#include "platform/window/wnd_class_internal.h"

namespace {

bool IsIntResource(const char* name) {
    return reinterpret_cast<uintptr_t>(name) <= 0xFFFF;
}

int ResourceId(const char* name) {
    return static_cast<int>(reinterpret_cast<uintptr_t>(name));
}

// Class names in the form "Afx:style:cursor:brush:icon", as they are generated
// on Windows; equal attributes give the same class.
std::map<std::string, WndClass>& Classes() {
    static std::map<std::string, WndClass> classes;
    return classes;
}

}  // namespace

HICON LoadIconA(HINSTANCE /*hInstance*/, const char* lpIconName) {
    if (!IsIntResource(lpIconName)) return nullptr;
    static std::map<int, std::unique_ptr<IconResource>> loaded;
    const int id = ResourceId(lpIconName);
    std::unique_ptr<IconResource>& resource = loaded[id];
    if (!resource) {
        QIcon icon;
        for (int size : {16, 32, 48}) {
            const QResource pixels(QStringLiteral(":/icons/%1/%2.pixels").arg(id).arg(size));
            if (!pixels.isValid()) continue;
            const QImage image = IconImage(pixels.uncompressedData());
            if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
        }
        if (icon.isNull()) return nullptr;
        resource = std::make_unique<IconResource>(IconResource{icon});
    }
    return resource.get();
}

// Qt's windows show the arrow unless told otherwise, so the handle is only a
// token for it.
struct CursorResource {};

HCURSOR LoadCursorA(HINSTANCE hInstance, const char* lpCursorName) {
    if (hInstance || lpCursorName != IDC_ARROW) return nullptr;
    static CursorResource arrow;
    return &arrow;
}

const char* AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground,
                                HICON hIcon) {
    char name[128];
    std::snprintf(name, sizeof name, "Afx:%x:%p:%p:%p", nClassStyle, static_cast<void*>(hCursor),
                  static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    const auto entry = Classes().try_emplace(name, WndClass{hIcon, hbrBackground != nullptr}).first;
    return entry->first.c_str();
}

const WndClass* FindWndClass(const char* name) {
    if (!name) return nullptr;
    const auto entry = Classes().find(name);
    return entry == Classes().end() ? nullptr : &entry->second;
}
