#include "tests/platform/window/test_screen.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QPainter>
#include <QWindow>

#include <map>
#include <utility>

#include "platform/desktop/frames/frame_sender.h"
#include "platform/window/wnd_widget.h"
#include "platform/window/wnd_window.h"

namespace {

class TestScreenSender : public FrameSender {
  public:
    TestScreenSender(QWindow& window, bool shapeTakesClicksOnly, std::shared_ptr<TestScreen> screen)
        : FrameSender(window, shapeTakesClicksOnly), screen_(std::move(screen)) {}

    void Send(const QImage& frame, const std::vector<QRect>& boxes) override {
        QImage& pixels = screen_->pixels;
        // What was sent in another size or kind of pixels is not kept: a
        // pixel shown from it would hide a pixel the window failed to send.
        if (pixels.size() != frame.size() || pixels.format() != frame.format()) {
            pixels = QImage(frame.size(), frame.format());
            pixels.fill(Qt::magenta);
        }
        QPainter painter(&pixels);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& box : boxes) painter.drawImage(box.topLeft(), frame, box);
        screen_->sends.push_back(boxes);
    }

    void SetShape(const QRegion& shape) override {
        FrameSender::SetShape(shape);
        if (!shape.isEmpty()) screen_->shapeTakesClicksOnly = shapeTakesClicksOnly_;
    }

  private:
    std::shared_ptr<TestScreen> screen_;
};

// The windows created on a screen of the test's, while they live.
std::map<const QWindow*, std::shared_ptr<TestScreen>>& TestScreens() {
    static std::map<const QWindow*, std::shared_ptr<TestScreen>> screens;
    return screens;
}

}  // namespace

std::shared_ptr<TestScreen> CreateOnTestScreen(CWnd& wnd, const char* className, int width,
                                               int height) {
    auto screen = std::make_shared<TestScreen>();
    const auto sendToScreen = [screen](QWindow& window, bool shapeTakesClicksOnly) {
        return std::make_unique<TestScreenSender>(window, shapeTakesClicksOnly, screen);
    };
    if (!WndCreation::CreateEx(wnd, WS_EX_LAYERED, className, "test screen", 0, 0, width, height,
                               sendToScreen)) {
        ADD_FAILURE() << "the window was not created";
        return screen;
    }
    QWindow* window = WindowOf(wnd.GetSafeHwnd());
    TestScreens()[window] = screen;
    QObject::connect(window, &QObject::destroyed, [window] { TestScreens().erase(window); });
    return screen;
}

std::shared_ptr<TestScreen> ShowOnTestScreen(CWnd& wnd) {
    const auto found = TestScreens().find(WindowOf(wnd.GetSafeHwnd()));
    if (found == TestScreens().end()) {
        ADD_FAILURE() << "the window was not created on a test screen";
        return std::make_shared<TestScreen>();
    }
    const std::shared_ptr<TestScreen> screen = found->second;
    ShowAndSettle(wnd);
    if (screen->sends.empty()) ADD_FAILURE() << "the window sent nothing to the test's screen";
    return screen;
}

void ShowAndSettle(CWnd& wnd) {
    wnd.ShowWindow(SW_SHOW);
    QWindow* window = WindowOf(wnd.GetSafeHwnd());
    const QDeadlineTimer deadline(5000);
    while (!window->isExposed() && !deadline.hasExpired()) QApplication::processEvents();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}
