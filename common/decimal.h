#pragma once

#include <cstdint>
#include <string_view>

// Plain decimal conversion of one line: leading white space (space, \t, \n, \v,
// \f, \r), one optional sign, then ASCII digits up to the first other byte. The
// value wraps modulo 2^32; a line without leading digits reads as 0 and whatever
// follows the digits is ignored.
int32_t DecimalValue(std::string_view line);
