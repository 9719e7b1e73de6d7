#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

#include "common/text_encoding.h"

// Turns text in any of the encodings the files are read in into UTF-8, the
// system's own, piece by piece wherever the pieces split its characters.
// Whatever starts no character becomes one U+FFFD: each such byte (code page
// 932, UTF-8) or unit (UTF-16), and a character cut off at the end. The
// output is valid UTF-8, whole characters only.
class Utf8Decoder {
  public:
    explicit Utf8Decoder(TextEncoding from);
    ~Utf8Decoder();
    Utf8Decoder(const Utf8Decoder&) = delete;
    Utf8Decoder& operator=(const Utf8Decoder&) = delete;

    // Appends the UTF-8 of `bytes` to `out`. A character cut off at the end
    // waits for the next piece.
    void Convert(std::string_view bytes, std::string& out);
    // The text has ended: a character left cut off becomes one replacement.
    void Finish(std::string& out);

  private:
    // UTF-8 needs checking only; iconv would let values past U+10FFFF by.
    // Returns how many bytes at the end wait for the next piece.
    static size_t CheckUtf8(std::string_view bytes, std::string& out);
    // The converter from `from_`, opened for the first piece that needs it:
    // a file of ASCII alone, as the colour settings are, loads none.
    iconv_t Converter();
    // How many bytes at the start of `rest` that iconv cannot convert the
    // replacement stands for.
    size_t InvalidLength() const;

    TextEncoding from_;
    bool converterOpened_ = false;
    iconv_t cd_ = reinterpret_cast<iconv_t>(-1);
    std::string cutOff_;
};
