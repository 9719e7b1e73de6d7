#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/color_settings.h"
#include "fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterFuzzFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteInput(kColorSettingsFileName, data, size);
    ColorSettings settings;
    if (!ReadColorSettings(settings)) abort();
    volatile uint32_t sink = DialColor(settings) + LayeredAlpha(settings) + IsSkeleton(settings);
    (void)sink;
    return 0;
}
