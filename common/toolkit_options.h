#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

// The standard options of the X toolkit that the programs run on (Qt), which
// every X11 program and every Qt program takes: -display, -geometry, -title,
// -name, -style and the rest. They pass to the toolkit unread, which takes
// them when it opens the display; as there, "--display" is "-display".

// How many arguments from argv[i] on make one toolkit option: 1 (a switch, or
// -name=value where the toolkit allows it), 2 (the name and its value), 0
// when argv[i] is none; -1 when it is one whose value is missing.
int ToolkitOptionArguments(int argc, const char* const* argv, int i);

// The value that the last of the toolkit options `names` (without their dash)
// was given, or nothing. Arguments that are values of other options are not
// taken for options.
std::optional<std::string_view> ToolkitOptionValue(int argc, const char* const* argv,
                                                   std::initializer_list<std::string_view> names);
