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

void PollForModal(std::shared_ptr<std::function<void(QWidget&)>> act, ModalTest which,
                  QDeadlineTimer deadline) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && (!which || which(*modal))) {
        (*act)(*modal);
    } else if (!deadline.hasExpired()) {
        QTimer::singleShot(10, [act, which, deadline] { PollForModal(act, which, deadline); });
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

void WhenModalOpens(std::function<void(QWidget&)> act, ModalTest which) {
    PollForModal(std::make_shared<std::function<void(QWidget&)>>(std::move(act)), std::move(which),
                 QDeadlineTimer(5000));
}

ModalTest Titled(const char* title) {
    const QString wanted = QString::fromUtf8(title);
    return [wanted](const QWidget& window) { return window.windowTitle() == wanted; };
}

ModalTest Not(const QWidget& other) {
    return [&other](const QWidget& window) { return &window != &other; };
}
