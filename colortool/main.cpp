#include "colortool/color_app.h"

// The one application object of orbanelcolor.
CColorApp theApp;

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}
