#include "clock/face/time_of_day.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

std::set<std::pair<int, int>> Pixels(const std::vector<CRect>& boxes) {
    std::set<std::pair<int, int>> pixels;
    for (const CRect& box : boxes) {
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) pixels.insert({x, y});
        }
    }
    return pixels;
}

// Merging never loses a pixel, and it joins only boxes whose box around
// them holds no more pixels than the two.
TEST(MergedBoxes, JoinsOnlyBoxesLyingMostlyOverEachOther) {
    struct Case {
        const char* name;
        std::vector<CRect> boxes;
        size_t merged;
    } cases[] = {
        {"a band where the hand was and where it is", {{10, 10, 34, 30}, {10, 14, 34, 36}}, 1},
        {"side by side, touching", {{0, 0, 10, 10}, {10, 0, 20, 10}}, 1},
        {"apart", {{0, 0, 10, 10}, {30, 30, 40, 40}}, 2},
        {"corner to corner: the box around would hold twice the pixels",
         {{0, 0, 10, 10}, {10, 10, 20, 20}},
         2},
        {"a grown box reaches one passed over",
         {{0, 0, 10, 10}, {20, 0, 30, 10}, {10, 0, 20, 10}},
         1},
        {"an empty box is left alone", {{5, 5, 5, 9}, {0, 0, 10, 10}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CRect> merged = MergedBoxes(c.boxes);
        EXPECT_EQ(merged.size(), c.merged);
        const auto before = Pixels(c.boxes), after = Pixels(merged);
        for (const auto& pixel : before) EXPECT_TRUE(after.count(pixel));
        size_t area = 0;
        for (const CRect& box : c.boxes) area += static_cast<size_t>(box.Width() * box.Height());
        EXPECT_LE(after.size(), area);
    }
}

TEST(AroundCrossing, TheBoxAroundThoseThatCross) {
    const std::vector<CRect> boxes = {{0, 0, 10, 10}, {50, 50, 60, 60}, {20, 5, 30, 15}};
    const CRect around = AroundCrossing(boxes, {{5, 5, 25, 8}});
    EXPECT_EQ(around.left, 0);
    EXPECT_EQ(around.top, 0);
    EXPECT_EQ(around.right, 30);
    EXPECT_EQ(around.bottom, 15);
    EXPECT_TRUE(AroundCrossing(boxes, {{70, 70, 80, 80}}).IsRectEmpty());
}

}  // namespace
