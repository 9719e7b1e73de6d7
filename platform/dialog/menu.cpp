#include "platform/dialog/menu.h"

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const char* lpszNewItem) {
    if (nFlags & MF_SEPARATOR) {
        entries_.push_back({MF_SEPARATOR, 0, {}});
    } else {
        entries_.push_back({nFlags, nIDNewItem, lpszNewItem ? lpszNewItem : ""});
    }
    return TRUE;
}
