#include "common/toolkit_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace {

std::optional<std::string_view> Value(std::vector<const char*> arguments,
                                      std::initializer_list<std::string_view> names) {
    arguments.insert(arguments.begin(), "orbanel");
    return ToolkitOptionValue(static_cast<int>(arguments.size()), arguments.data(), names);
}

TEST(ToolkitOptions, TheValueGivenToAnOptionWithEitherDashOrItsOtherName) {
    struct Case {
        const char* name;
        std::vector<const char*> arguments;
        std::optional<std::string_view> geometry;
    };
    const Case cases[] = {
        {"none", {"--user-folder"}, std::nullopt},
        {"one dash", {"-geometry", "+520+330"}, "+520+330"},
        {"two dashes", {"--geometry", "200x200"}, "200x200"},
        {"Qt's own name", {"-qwindowgeometry", "1x1"}, "1x1"},
        {"the last one given", {"-geometry", "1x1", "--user-folder", "-geometry", "+1+1"}, "+1+1"},
        {"the value of another option", {"-title", "-geometry", "-display", ":1"}, std::nullopt},
        {"without its value", {"-geometry"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Value(c.arguments, {"geometry", "qwindowgeometry"}), c.geometry);
    }
    EXPECT_EQ(Value({"-geometry", "+1+1", "-display", ":7"}, {"display"}), ":7");
}

}  // namespace
