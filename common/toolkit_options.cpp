#include "common/toolkit_options.h"

#include <algorithm>
#include <array>

namespace {

struct ToolkitOption {
    std::string_view name;
    bool takesValue;
};

// What the toolkit takes when it runs on X11, as measured with Qt 6.4.
constexpr std::array kToolkitOptions{
    // X11 programs'
    ToolkitOption{"display", true},
    ToolkitOption{"geometry", true},
    ToolkitOption{"title", true},
    ToolkitOption{"icon", true},
    ToolkitOption{"name", true},
    ToolkitOption{"visual", true},
    ToolkitOption{"nograb", false},
    ToolkitOption{"dograb", false},
    // Qt programs'
    ToolkitOption{"platform", true},
    ToolkitOption{"platformpluginpath", true},
    ToolkitOption{"platformtheme", true},
    ToolkitOption{"plugin", true},
    ToolkitOption{"qwindowgeometry", true},
    ToolkitOption{"qwindowtitle", true},
    ToolkitOption{"qwindowicon", true},
    ToolkitOption{"session", true},
    ToolkitOption{"style", true},
    ToolkitOption{"stylesheet", true},
    ToolkitOption{"reverse", false},
    ToolkitOption{"widgetcount", false},
    ToolkitOption{"testability", false},
};

// The options that also take their value after '='.
constexpr std::array kJoinedValueOptions{std::string_view("style"), std::string_view("stylesheet"),
                                         std::string_view("qmljsdebugger")};

// The option's name without its one or two dashes; empty for an argument
// that is no option.
std::string_view NameOf(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-') return {};
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    return argument;
}

}  // namespace

int ToolkitOptionArguments(int argc, const char* const* argv, int i) {
    const std::string_view name = NameOf(argv[i]);
    if (name.empty()) return 0;
    const size_t equals = name.find('=');
    if (equals != std::string_view::npos) {
        return std::ranges::find(kJoinedValueOptions, name.substr(0, equals)) !=
                       kJoinedValueOptions.end()
                   ? 1
                   : 0;
    }
    const auto* option = std::ranges::find(kToolkitOptions, name, &ToolkitOption::name);
    if (option == kToolkitOptions.end()) return 0;
    if (!option->takesValue) return 1;
    return i + 1 < argc ? 2 : -1;
}

std::optional<std::string_view> ToolkitOptionValue(int argc, const char* const* argv,
                                                   std::initializer_list<std::string_view> names) {
    std::optional<std::string_view> value;
    for (int i = 1; i < argc;) {
        const int count = ToolkitOptionArguments(argc, argv, i);
        if (count == 2 && std::ranges::find(names, NameOf(argv[i])) != names.end()) {
            value = argv[i + 1];
        }
        i += std::max(count, 1);
    }
    return value;
}
