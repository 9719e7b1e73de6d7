#include "clock/window/clock_app.h"

// The application object; AfxWinMain runs it.
CClockApp theApp;

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}
