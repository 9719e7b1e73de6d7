#include "common/line_reader.h"

LineReader::LineReader(const char* path) : stream_(path, std::ios::binary) {}

std::string LineReader::Next() {
    std::string line;
    if (!stream_ || !std::getline(stream_, line)) return {};
    // A lone CR at the very end of the file is text, not a line end.
    if (!stream_.eof() && !line.empty() && line.back() == '\r') line.pop_back();
    return line;
}
