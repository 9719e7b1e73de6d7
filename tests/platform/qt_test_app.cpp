#include "tests/platform/qt_test_app.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

class TestApp : public CWinApp {
  public:
    explicit TestApp(std::function<BOOL(CWinApp&)> init) : init_(std::move(init)) {}
    BOOL InitInstance() override {
        // A loop that never ends fails the test rather than hanging it.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(kHungExitCode); });
        return init_(*this);
    }

  private:
    std::function<BOOL(CWinApp&)> init_;
};

void PollForModal(std::shared_ptr<std::function<void(QWidget&)>> act, const QWidget* over,
                  QDeadlineTimer deadline) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != over && modal->isVisible()) {
        (*act)(*modal);
    } else if (!deadline.hasExpired()) {
        QTimer::singleShot(10, [act, over, deadline] { PollForModal(act, over, deadline); });
    }
}

}  // namespace

void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

int RunTestApp(std::function<BOOL(CWinApp&)> initInstance) {
    TestApp app(std::move(initInstance));
    char name[] = "platform_test";
    char* argv[] = {name, nullptr};
    return AfxWinMain(1, argv);
}

void WhenModalOpens(std::function<void(QWidget&)> act, const QWidget* over) {
    PollForModal(std::make_shared<std::function<void(QWidget&)>>(std::move(act)), over,
                 QDeadlineTimer(5000));
}
