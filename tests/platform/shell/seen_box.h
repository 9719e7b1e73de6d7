#pragma once

#include <QMessageBox>
#include <Qt>

#include <string>
#include <vector>

class QWindow;

// What a user sees in an open message box.
struct SeenBox {
    std::string caption;  // UTF-8
    std::string text;     // UTF-8
    std::vector<std::string> buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWindow* owner = nullptr;
    Qt::WindowModality modality = Qt::NonModal;

    bool HasIcon() const { return icon != QMessageBox::NoIcon; }
};

SeenBox Look(const QMessageBox& box);
