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

// The windows whose sends go to a screen of the test's, while they live.
std::map<const QWindow*, std::shared_ptr<TestScreen>>& TestScreens() {
    static std::map<const QWindow*, std::shared_ptr<TestScreen>> screens;
    return screens;
}

}  // namespace

// Takes the place of the window layer's own choice, which the linker then
// leaves out of the test program: a window makes its sender as it first
// shows, here.
std::unique_ptr<FrameSender> MakeFrameSender(QWindow& window, bool shapeTakesClicksOnly) {
    if (const auto found = TestScreens().find(&window); found != TestScreens().end()) {
        return std::make_unique<TestScreenSender>(window, shapeTakesClicksOnly, found->second);
    }
    if (auto x11 = MakeX11FrameSender(window, shapeTakesClicksOnly)) return x11;
    return MakeBackingStoreSender(window, shapeTakesClicksOnly);
}

std::shared_ptr<TestScreen> ShowOnTestScreen(CWnd& wnd) {
    QWindow* window = WindowOf(wnd.GetSafeHwnd());
    auto screen = std::make_shared<TestScreen>();
    TestScreens()[window] = screen;
    QObject::connect(window, &QObject::destroyed, [window] { TestScreens().erase(window); });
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
