#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include "clock/window/clock_app.h"
#include "common/command_line.h"

// The application object; AfxWinMain runs it.
CClockApp theApp;

namespace {

constexpr ProgramInfo kProgram{
    "orbanel", ORBANEL_VERSION,
    "A desktop month-day clock. It reads the dial colour, display mode and\n"
    "transparency from orbanelcolor.ini and up to seven dated items from\n"
    "orbaneldata1.txt, both in its working folder.\n"};

}  // namespace

int main(int argc, char** argv) {
    if (const auto exitCode = HandleCommandLine(argc, argv, kProgram)) return *exitCode;
#if defined(M_MMAP_THRESHOLD)
    // The face's pictures, half a megabyte each, are mapped on their own and
    // go back to the system when a rebuild frees them. Left to itself, glibc
    // raises this threshold past them once the first is freed; they then
    // settle in the heap, and what a rebuild frees there stays resident.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // The face is pixel art: a screen that scales shows it by whole pixels.
    return AfxWinMain(argc, argv, AppScaling::WholePixels);
}
