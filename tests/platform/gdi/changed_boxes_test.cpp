#include "platform/gdi/changed_boxes.h"

#include <gtest/gtest.h>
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

TEST(ChangedBoxesTest, BoxesAreKeptJoinedOnlyWhereThatSendsNoMorePixels) {
    const QRect bounds(0, 0, 300, 440);
    struct Case {
        const char* name;
        std::vector<QRect> added;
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
        {"overlapping much join", {{0, 0, 10, 10}, {1, 1, 10, 10}}, {{0, 0, 11, 11}}},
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
        ChangedBoxes changes;
        for (const QRect& box : c.added) changes.Add(box);
        const std::vector<QRect> boxes = changes.Within(bounds);
        EXPECT_EQ(boxes, c.expected);
        // Whatever is joined, every changed pixel is sent.
        EXPECT_TRUE((Union(c.added) & bounds).subtracted(Union(boxes)).isEmpty());
    }
}

// The boxes of a face's second: the old and new second hand, the time text.
TEST(ChangedBoxesTest, ASecondsBoxesCostAboutTheirOwnPixels) {
    const std::vector<QRect> added = {
        {140, 140, 60, 80}, {150, 130, 70, 40}, {200, 400, 64, 16}, {100, 180, 50, 50}};
    ChangedBoxes changes;
    for (const QRect& box : added) changes.Add(box);
    const std::vector<QRect> boxes = changes.Within(QRect(0, 0, 300, 440));
    EXPECT_LE(Pixels(boxes), Pixels(added));
    EXPECT_TRUE(Union(added).subtracted(Union(boxes)).isEmpty());
}

TEST(ChangedBoxesTest, AnythingElseChangesTheWholeSurface) {
    ChangedBoxes changes;
    changes.Add({1, 1, 2, 2});
    changes.AddAll();
    changes.Add({5, 5, 2, 2});
    EXPECT_EQ(changes.Within(QRect(0, 0, 30, 40)), std::vector<QRect>{QRect(0, 0, 30, 40)});
    EXPECT_EQ(changes.Within(QRect()), std::vector<QRect>{}) << "an empty surface has nothing";
}

}  // namespace
