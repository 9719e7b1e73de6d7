#pragma once

#include <iconv.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Converts `in` with `cd`, appending to `out`. Where iconv cannot convert the
// bytes at the start of `rest`, `unconvertible` appends what stands for them
// and says how many bytes it stood for (at least 1). Returns how many bytes at
// the end were left because the text cuts their character off.
size_t IconvAppend(iconv_t cd, std::string_view in, std::string& out,
                   const std::function<size_t(std::string_view rest)>& unconvertible);
