#pragma once

// Inside the layer only: the Qt dialog behind a CDialog.

#include <QDialog>

#include "platform/dialog/dialog.h"
#include "platform/window/wnd_widget.h"

class DialogWidget : public WndWidget<QDialog> {
  public:
    DialogWidget(CDialog& dialog, QWidget* parent);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // Runs the system menu at `globalPos` and sends the command chosen.
    void RunSystemMenu(const QPoint& globalPos);
    // Shift+F10 asks the focused control for its context menu, as the Menu key
    // does; an edit box shows its own, anything else passes it to the dialog.
    void RequestContextMenuByKey();

    CDialog& dialog_;
};
