#pragma once

#include <fstream>
#include <string>

// Reads a text file line by line as raw bytes. A line ends at LF; a CR right
// before the LF belongs to the line end. Lines have no length limit, the last
// line needs no line end, and past the end of the file (or after a read error)
// every line reads empty.
class LineReader {
  public:
    explicit LineReader(const char* path);

    bool IsOpen() const { return stream_.is_open(); }
    std::string Next();

  private:
    std::ifstream stream_;
};
