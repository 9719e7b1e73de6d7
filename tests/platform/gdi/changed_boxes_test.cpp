#include "platform/gdi/changed_boxes.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QRegion>

#include <vector>

namespace {

QRegion Union(const std::vector<QRect>& boxes) {
    QRegion region;
    for (const QRect& box : boxes) region += box;
    return region;
}

qint64 Pixels(const std::vector<QRect>& boxes) {
    qint64 pixels = 0;
    for (const QRect& box : boxes) pixels += static_cast<qint64>(box.width()) * box.height();
    return pixels;
}

QImage WhiteSurface(int width = 300, int height = 440) {
    QImage surface(width, height, QImage::Format_RGB32);
    surface.fill(Qt::white);
    return surface;
}

// Keeps each box of `surface` and then fills it black, as a drawing about to
// change it would; returns the changed boxes.
std::vector<QRect> FilledBlack(QImage& surface, const std::vector<QRect>& boxes) {
    ChangedBoxes changes;
    for (const QRect& box : boxes) {
        changes.Keep(surface, box);
        QPainter(&surface).fillRect(box, Qt::black);
    }
    return changes.Within(surface);
}

TEST(ChangedBoxesTest, BoxesAreKeptJoinedOnlyWhereThatSendsNoMorePixels) {
    struct Case {
        const char* name;
        std::vector<QRect> filled;
        std::vector<QRect> expected;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"one", {{10, 10, 5, 5}}, {{10, 10, 5, 5}}},
        {"apart stay apart", {{0, 0, 4, 4}, {100, 100, 4, 4}}, {{0, 0, 4, 4}, {100, 100, 4, 4}}},
        {"inside one before costs nothing", {{0, 0, 10, 10}, {2, 2, 3, 3}}, {{0, 0, 10, 10}}},
        {"around one before replaces it", {{2, 2, 3, 3}, {0, 0, 10, 10}}, {{0, 0, 10, 10}}},
        {"the same twice", {{5, 5, 2, 2}, {5, 5, 2, 2}}, {{5, 5, 2, 2}}},
        {"side by side join", {{0, 0, 4, 4}, {4, 0, 4, 4}}, {{0, 0, 8, 4}}},
        {"the second of two overlapping adds what the first did not hold",
         {{0, 0, 10, 10}, {1, 1, 10, 10}},
         {{0, 0, 10, 10}, {10, 1, 1, 9}, {1, 10, 10, 1}}},
        {"diagonal neighbours stay apart",
         {{0, 0, 10, 10}, {10, 10, 10, 10}},
         {{0, 0, 10, 10}, {10, 10, 10, 10}}},
        {"a join that meets a third joins it too",
         {{0, 0, 4, 4}, {8, 0, 4, 4}, {4, 0, 4, 4}},
         {{0, 0, 12, 4}}},
        {"empty boxes are nothing", {{3, 3, 0, 5}, {3, 3, 5, 0}}, {}},
        {"clipped to the surface",
         {{-5, -5, 10, 10}, {295, 430, 20, 20}},
         {{0, 0, 5, 5}, {295, 430, 5, 10}}},
        {"wholly outside", {{400, 0, 10, 10}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage surface = WhiteSurface();
        const std::vector<QRect> boxes = FilledBlack(surface, c.filled);
        EXPECT_EQ(boxes, c.expected);
        // Whatever is joined, every changed pixel is sent.
        EXPECT_TRUE((Union(c.filled) & surface.rect()).subtracted(Union(boxes)).isEmpty());
    }
}

// The boxes of a face's second: the old and new second hand, the time text.
TEST(ChangedBoxesTest, ASecondsBoxesCostAboutTheirOwnPixels) {
    const std::vector<QRect> filled = {
        {140, 140, 60, 80}, {150, 130, 70, 40}, {200, 400, 64, 16}, {100, 180, 50, 50}};
    QImage surface = WhiteSurface();
    const std::vector<QRect> boxes = FilledBlack(surface, filled);
    EXPECT_LE(Pixels(boxes), Pixels(filled));
    EXPECT_TRUE(Union(filled).subtracted(Union(boxes)).isEmpty());
}

// A box drawn in is sent only as far as its pixels end up different: a hand
// that moved a pixel leaves most of its box as it was.
TEST(ChangedBoxesTest, OnlyTheRowsAndColumnsThatEndUpDifferentAreSent) {
    QImage surface = WhiteSurface(200, 200);
    ChangedBoxes changes;
    changes.Keep(surface, {0, 0, 50, 50});
    surface.setPixel(10, 20, qRgb(0, 0, 0));
    surface.setPixel(30, 21, qRgb(0, 0, 0));
    // Drawn over with what was there, and changed and changed back.
    QPainter(&surface).fillRect(QRect(0, 40, 50, 5), Qt::white);
    surface.setPixel(5, 5, qRgb(1, 1, 1));
    surface.setPixel(5, 5, qRgb(255, 255, 255));
    EXPECT_EQ(changes.Within(surface), std::vector<QRect>{QRect(10, 20, 21, 2)});

    // A later box that overlaps an earlier one, whose pixels may already be
    // drawn over, keeps only what is outside it.
    surface.setPixel(45, 5, qRgb(0, 0, 0));
    changes.Keep(surface, {40, 0, 20, 10});
    surface.setPixel(55, 3, qRgb(0, 0, 0));
    EXPECT_EQ(Union(changes.Within(surface)),
              QRegion(10, 20, 21, 2) + QRegion(45, 5, 1, 1) + QRegion(55, 3, 1, 1));

    // Drawn back as it was before the paint: nothing of it is sent, though
    // the later box was kept while part of it was drawn over.
    surface.setPixel(45, 5, qRgb(255, 255, 255));
    surface.setPixel(55, 3, qRgb(255, 255, 255));
    EXPECT_EQ(changes.Within(surface), std::vector<QRect>{QRect(10, 20, 21, 2)});
}

TEST(ChangedBoxesTest, TheWholeSurfaceIsSentWhenNoBoxCanSayWhatChanged) {
    QImage surface = WhiteSurface(30, 40);
    const std::vector<QRect> whole{surface.rect()};
    {
        ChangedBoxes changes;
        changes.Keep(surface, {1, 1, 2, 2});
        changes.AddAll();
        changes.Keep(surface, {5, 5, 2, 2});
        EXPECT_EQ(changes.Within(surface), whole) << "something of unknown extent";
        EXPECT_EQ(changes.Within(QImage()), std::vector<QRect>{}) << "no surface, nothing";
    }
    {
        ChangedBoxes changes;
        changes.Keep(surface, {-1, -1, 40, 50});
        EXPECT_EQ(changes.Within(surface), whole) << "a box around the surface, even unchanged";
    }
    {
        ChangedBoxes changes;
        changes.Keep(surface, {0, 0, 30, 10});
        changes.Keep(surface, {0, 10, 1, 1});
        EXPECT_EQ(changes.Within(surface), whole) << "boxes of more than a quarter of it";
    }
    {
        QImage mono(30, 40, QImage::Format_Mono);
        ChangedBoxes changes;
        changes.Keep(mono, {1, 1, 2, 2});
        EXPECT_EQ(changes.Within(mono), whole) << "pixels that are not kept as words";
    }
}

}  // namespace
