#include "clock/window/clock_app.h"
#include "clock/window/sample_files.h"
#include "common/command_line.h"
#include "common/standard_streams.h"
#include "common/ui_text.h"

namespace {

constexpr ProgramInfo kProgram{
    "orbanel", ORBANEL_VERSION,
    "A desktop month-day clock. It reads the dial colour, display mode and\n"
    "transparency from orbanelcolor.ini and up to seven dated items from\n"
    "orbaneldata1.txt, both in its working folder.\n"};

}  // namespace

int main(int argc, char** argv) {
    OpenStandardStreams();
    // A new per-user folder gets a schedule and colour settings to show the
    // face at work, in the user's language.
    const auto furnish = [] {
        UseDesktopLanguage();
        WriteSampleFiles();
    };
    if (const auto exitCode = HandleCommandLine(argc, argv, kProgram, furnish)) return *exitCode;
    // The application object, for the whole run; AfxWinMain runs it.
    CClockApp theApp;
    // The face is pixel art: a screen that scales shows it by whole pixels.
    return AfxWinMain(argc, argv, AppScaling::WholePixels);
}
