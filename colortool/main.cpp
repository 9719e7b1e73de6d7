#include "colortool/color_app.h"
#include "common/command_line.h"
#include "common/standard_streams.h"

namespace {

constexpr ProgramInfo kProgram{
    "orbanelcolor", ORBANELCOLOR_VERSION,
    "The colour settings of the orbanel clock: a dialog that writes the dial\n"
    "colour, display mode and transparency to orbanelcolor.ini in its working\n"
    "folder, and reads them back from it.\n"};

}  // namespace

int main(int argc, char** argv) {
    OpenStandardStreams();
    if (const auto exitCode = HandleCommandLine(argc, argv, kProgram)) return *exitCode;
    // The application object, for the whole run; AfxWinMain runs it.
    CColorApp theApp;
    return AfxWinMain(argc, argv);
}
