#pragma once

#include <QButtonGroup>
#include <QObject>

#include <vector>

class QAbstractButton;

// The automatic radio buttons of one group, as a Windows dialog has them:
// checking one clears the others, and the group is one focus stop. Tab comes
// to the checked button (the first when none is) and leaves the group; the
// arrow keys move the choice within it, Down and Right to the next button in
// template order and Up and Left to the one before, round from the last to
// the first. A button so reached is clicked, as the dialog manager does.
class RadioButtonGroup : public QObject {
  public:
    explicit RadioButtonGroup(QObject* parent);

    // Adds the next button of the group, in template order.
    void Add(QAbstractButton* button);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void KeepOneTabStop();
    void MoveFrom(QAbstractButton* button, int step);

    QButtonGroup exclusive_;
    std::vector<QAbstractButton*> buttons_;
};
