#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

// The readers look their file up in the working folder: give the fuzzer a
// private one, and a way to put the input there.
inline void EnterFuzzFolder() {
    char pattern[] = "/tmp/orbanel-fuzz-XXXXXX";
    if (!mkdtemp(pattern) || chdir(pattern) != 0) abort();
}

inline void WriteInput(const char* name, const uint8_t* data, size_t size) {
    std::ofstream(name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
