#pragma once

#include <thread>

// Reads the system's font configuration and the list of installed fonts on a
// thread of its own, from when it is made until Wait: a tenth of the time
// from start to the first picture, which would otherwise wait until the
// display is open and the first text is drawn. Qt finds them read.
class FontConfigPreload {
  public:
    FontConfigPreload();
    ~FontConfigPreload() { Wait(); }
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Returns once they are read (or at once after the first call).
    void Wait();

  private:
    std::thread thread_;
};
