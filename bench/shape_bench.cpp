// The skeleton window's shape, kept up to date each second: a look at every
// pixel of the face against a look at only the boxes a second changes (the
// second hand's and the time text's), which is all the window does on X11;
// compare the medians of one run.

#include <benchmark/benchmark.h>
#include <QImage>
#include <QRegion>

#include <vector>

#include "platform/desktop/shape/color_key_region.h"

namespace {

const QRgb kWhite = qRgb(255, 255, 255);

QImage Face() {
    QImage face(QStringLiteral(ORBANEL_FACE_PNG));
    return face.convertToFormat(QImage::Format_RGB32);
}

void BM_ShapeFromEveryPixel(benchmark::State& state) {
    const QImage face = Face();
    for (auto _ : state) {
        QRegion shape = RegionWithoutColor(face, kWhite);
        benchmark::DoNotOptimize(shape);
    }
    state.counters["rectangles"] = RegionWithoutColor(face, kWhite).rectCount();
}

// What the window looks at each second; the server is sent only these.
void BM_ShapeOfTwoBoxes(benchmark::State& state) {
    const QImage face = Face();
    const std::vector<QRect> changed = {{106, 150, 80, 90}, {200, 384, 64, 16}};
    for (auto _ : state) {
        for (const QRect& box : changed) {
            QRegion shape = RegionWithoutColor(face, kWhite, box);
            benchmark::DoNotOptimize(shape);
        }
    }
}

BENCHMARK(BM_ShapeFromEveryPixel);
BENCHMARK(BM_ShapeOfTwoBoxes);

}  // namespace

BENCHMARK_MAIN();
