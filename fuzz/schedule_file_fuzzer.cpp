#include <cstddef>
#include <cstdint>

#include "clock/calendar/countdown.h"
#include "clock/files/schedule_file.h"
#include "fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterFuzzFolder();
    return 0;
}

// Reads the file and takes every item through the arithmetic and the texts that
// the face and the title use, against an ordinary day and an extreme one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteInput(kScheduleFileName, data, size);
    ScheduleItem first;
    OtherScheduleItems others;
    ReadScheduleFile(first, others);

    const ClockSnapshot todays[] = {MakeClockSnapshot(2007, 6, 15, 12, 0, 0, 6),
                                    MakeClockSnapshot(-2147483647 - 1, 2, 1, 0, 0, 0, 1)};
    for (const ClockSnapshot& today : todays) {
        auto check = [&](const ScheduleItem& item) {
            const Countdown countdown = ComputeCountdown(item, today);
            volatile size_t sink =
                FormatCountdownLine(item, countdown).size() + DueWithinMonth(countdown);
            (void)sink;
        };
        check(first);
        for (const ScheduleItem& item : others) check(item);
    }
    return 0;
}
