// The least a Qt 6 Widgets clock does: one window of the clock's size that the
// raster backing store fills white once, and a timer that wakes it every
// second to do nothing. The benchmarks run it beside the clocks, so that a
// table shows what no Qt program on this machine can go below: its start to
// the first pixels, and the cost of a wake-up through Qt's event loop.

#include <QApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>

namespace {

class WhiteWindow : public QRasterWindow {
  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter(this).fillRect(QRect(QPoint(0, 0), size()), Qt::white);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    WhiteWindow window;
    window.resize(300, 440);
    window.show();
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [] {});
    tick.start(1000);
    return QApplication::exec();
}
