#include "tests/platform/window/qt_test_app.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "platform/desktop/toolkit/toolkit_application.h"

namespace {

// What lives for one run of a test program: the timers and polls it started
// end with it, and cannot act in the next run of the same test process.
QObject* currentRun = nullptr;

class TestApp : public CWinApp {
  public:
    explicit TestApp(std::function<BOOL(CWinApp&)> init) : init_(std::move(init)) {}
    BOOL InitInstance() override {
        currentRun = &run_;
        // A loop that never ends fails the test rather than hanging it.
        QTimer::singleShot(10000, &run_, [] { QCoreApplication::exit(kHungExitCode); });
        return init_(*this);
    }
    ~TestApp() override { currentRun = nullptr; }

  private:
    std::function<BOOL(CWinApp&)> init_;
    QObject run_;
};

void PollForModal(std::shared_ptr<std::function<void(QWidget&)>> act, ModalTest which,
                  QDeadlineTimer deadline) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && (!which || which(*modal))) {
        (*act)(*modal);
    } else if (!deadline.hasExpired() && currentRun) {
        QTimer::singleShot(10, currentRun,
                           [act, which, deadline] { PollForModal(act, which, deadline); });
    }
}

}  // namespace

void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

int RunTestApp(std::function<BOOL(CWinApp&)> initInstance) {
    // One Qt application for the whole test process, started as a program's
    // is, each run a program on it: the drawing layer's fonts and text
    // layouts, made once, outlive a run.
    static int argc = 1;
    static char name[] = "orbanel_test";
    static char* argv[] = {name, nullptr};
    static const ToolkitApplication* const toolkit =
        new ToolkitApplication(argc, argv, /*wholePixels=*/false);
    (void)toolkit;

    TestApp app(std::move(initInstance));
    return app.InitInstance() ? app.Run() : app.ExitInstance();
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
