#include "common/iconv_append.h"

#include <cerrno>

size_t IconvAppend(iconv_t cd, std::string_view in, std::string& out,
                   const std::function<size_t(std::string_view rest)>& unconvertible) {
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, outPtr);
        if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
        if (errno == EINVAL) return inLeft;
        const size_t skipped = unconvertible({inPtr, inLeft});
        inPtr += skipped;
        inLeft -= skipped;
    }
    return 0;
}
