#include "tests/platform/shell/seen_box.h"

#include <QAbstractButton>
#include <QWindow>

SeenBox Look(const QMessageBox& box) {
    SeenBox seen;
    seen.caption = box.windowTitle().toStdString();
    seen.text = box.text().toStdString();
    for (QAbstractButton* button : box.buttons())
        seen.buttons.push_back(button->text().toStdString());
    seen.icon = box.icon();
    if (const QWindow* window = box.windowHandle()) seen.owner = window->transientParent();
    seen.modality = box.windowModality();
    return seen;
}
