#include "platform/desktop/toolkit/exit_from_qt.h"

#include <cstdlib>

namespace {

bool watching = false;
bool exitingFromQt = false;

void NoteExit() {
    exitingFromQt = watching;
}

}  // namespace

ExitFromQtWatch::ExitFromQtWatch() {
    // Handlers run in the reverse order of their registration: this one,
    // registered after every static object of the program was made, runs
    // before any of them is destroyed.
    static const bool registered = std::atexit(NoteExit) == 0;
    (void)registered;
    watching = true;
}

ExitFromQtWatch::~ExitFromQtWatch() {
    watching = false;
}

bool ExitingFromQt() {
    return exitingFromQt;
}
