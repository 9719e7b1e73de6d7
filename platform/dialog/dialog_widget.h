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
    CDialog& dialog_;
};
