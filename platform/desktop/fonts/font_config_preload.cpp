#include "platform/desktop/fonts/font_config_preload.h"

#include <fontconfig/fontconfig.h>

FontConfigPreload::FontConfigPreload() : thread_([] { FcInit(); }) {}

void FontConfigPreload::Wait() {
    if (thread_.joinable()) thread_.join();
}
