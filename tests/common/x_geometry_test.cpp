#include "common/x_geometry.h"

#include <gtest/gtest.h>

#include "tests/support/printers.h"

namespace {

constexpr EdgeOffset Near(int distance) {
    return {distance, false};
}
constexpr EdgeOffset Far(int distance) {
    return {distance, true};
}

TEST(XGeometry, ReadsEveryFormAsX11ProgramsDo) {
    struct Case {
        const char* text;
        XGeometry geometry;
    };
    const Case cases[] = {
        {"300x400", {300, 400, {}, {}}},
        {"=300x400", {300, 400, {}, {}}},
        {"300X400", {300, 400, {}, {}}},
        {"300", {300, 0, {}, {}}},
        {"x400", {0, 400, {}, {}}},
        {"+520+330", {0, 0, Near(520), Near(330)}},
        {"-0-0", {0, 0, Far(0), Far(0)}},
        {"-10+20", {0, 0, Far(10), Near(20)}},
        {"+10-20", {0, 0, Near(10), Far(20)}},
        {"300x400-0-0", {300, 400, Far(0), Far(0)}},
        {"300x400+5-7", {300, 400, Near(5), Far(7)}},
        {"+15", {0, 0, Near(15), {}}},
        {"-15", {0, 0, Far(15), {}}},
        {"+-5--6", {0, 0, Near(-5), Far(-6)}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseXGeometry(c.text), c.geometry);
    }
}

TEST(XGeometry, WhatIsNoGeometryAsAWholeGivesNothing) {
    for (const char* text : {"300x", "x", "300x400+", "+5+", "+5+6+7", "300x400 ", "-x5", "abc",
                             "300y400", "+1.5+2", "+99999999999+0", "++-5"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseXGeometry(text), XGeometry{});
    }
}

}  // namespace
