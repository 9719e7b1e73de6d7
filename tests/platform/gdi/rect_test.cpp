#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "platform/win_types.h"

namespace {

// Left, top, right, bottom, as a failure prints them.
std::array<int, 4> Sides(const CRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

TEST(CRect, IntersectAndUnionAsWindowsDoes) {
    const struct {
        const char* name;
        CRect a, b;
        CRect shared;  // all zeros when nothing is
        CRect around;  // all zeros when both are empty
    } cases[] = {
        {"overlapping", {0, 0, 10, 10}, {5, 5, 20, 15}, {5, 5, 10, 10}, {0, 0, 20, 15}},
        {"one inside the other", {0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, {0, 0, 10, 10}},
        {"edge to edge", {0, 0, 10, 10}, {10, 0, 20, 10}, {}, {0, 0, 20, 10}},
        {"corner to corner", {0, 0, 10, 10}, {10, 10, 20, 20}, {}, {0, 0, 20, 20}},
        {"apart", {0, 0, 1, 1}, {50, 50, 60, 60}, {}, {0, 0, 60, 60}},
        {"an empty one counts for nothing", {30, 30, 30, 40}, {0, 0, 5, 5}, {}, {0, 0, 5, 5}},
        {"both empty", {1, 1, 1, 1}, {5, 9, 2, 9}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [a, b] : {std::pair(c.a, c.b), std::pair(c.b, c.a)}) {
            CRect shared{-1, -1, -1, -1};
            EXPECT_EQ(shared.IntersectRect(a, b), c.shared.IsRectEmpty() ? FALSE : TRUE);
            EXPECT_EQ(Sides(shared), Sides(c.shared));
            CRect around{-1, -1, -1, -1};
            EXPECT_EQ(around.UnionRect(a, b), c.around.IsRectEmpty() ? FALSE : TRUE);
            EXPECT_EQ(Sides(around), Sides(c.around));
        }
    }
}

}  // namespace
