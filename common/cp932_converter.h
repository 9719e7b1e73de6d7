#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

#include "common/text_encoding.h"

// Turns text in UTF-8 or UTF-16 into code page 932, the system's own, piece by
// piece wherever the pieces split its characters. Each character that CP932
// lacks becomes one kCp932Replacement; so does each byte (UTF-8) or unit
// (UTF-16) that starts no character. The output is whole CP932 characters
// only.
class Cp932Converter {
  public:
    // `from` is one of the Unicode encodings.
    explicit Cp932Converter(TextEncoding from);
    ~Cp932Converter();
    Cp932Converter(const Cp932Converter&) = delete;
    Cp932Converter& operator=(const Cp932Converter&) = delete;

    // Appends the CP932 of `bytes` to `out`. A character cut off at the end
    // waits for the next piece.
    void Convert(std::string_view bytes, std::string& out);
    // The text has ended: a character left cut off becomes one replacement.
    void Finish(std::string& out);

  private:
    // How many bytes at the start of `rest` the replacement stands for.
    size_t UnconvertibleLength(std::string_view rest) const;

    TextEncoding from_;
    iconv_t cd_;
    std::string cutOff_;
};
