// Every day from 1900 to 2100 through the whole paint pass, with items on the
// awkward dates a hand-made schedule file can hold. Run under the sanitizers,
// this is what shows that no date or value reaches undefined behaviour.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "clock/face/paint_pass.h"
#include "common/codepage.h"
#include "platform/gdi/gdi_image_dc.h"
#include "tests/clock/face/face_files.h"
#include "tests/platform/gdi/pixels.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr COLORREF kDial = RGB(0, 0, 160);

// Every item is marked; two show their countdown lines as well (text costs
// most of a frame, and the lines' arithmetic has tests of its own).
std::string Item(const std::string& label, const char* textFlag, int year, const std::string& month,
                 const std::string& day) {
    return label + "\r\n1\r\n" + textFlag + "\r\n" + std::to_string(year) + "\r\n" + month +
           "\r\n" + day + "\r\n";
}

// Items around the month of `year`-`month`, so that every month has items due
// within it, passed and far away.
std::string AwkwardItems(int year, int month) {
    const std::string m = std::to_string(month);
    return Item(Utf8ToCp932("三十一日"), "1", year, m, "31") +
           Item(Utf8ToCp932("十三月"), "0", year, "13", "1") + Item("day 0", "0", year, m, "0") +
           Item("negative", "0", year, m, "-3") +
           Item("huge", "0", 2147483647, "99999999999999999999", "2147483647") +
           Item("next month", "0", year, std::to_string(month + 1), "1") +
           Item("\x81\xff%s%n\x82", "1", year, m, "15");
}

TEST(PaintSweep, EveryDayFrom1900To2100WithAwkwardItems) {
    using namespace std::chrono;
    TempFolder folder;
    WriteDialColor(0, 0, 160);
    FilesRead files;
    CImageDC window(146, 203);
    const sys_days first = year(1900) / January / 1, last = year(2100) / December / 31;
    int frames = 0, month = 0;
    for (sys_days day = first; day <= last; day += days(1), ++frames) {
        const year_month_day date(day);
        const int m = static_cast<int>(static_cast<unsigned>(date.month()));
        if (m != month) {
            month = m;
            TempFolder::WriteFile("orbaneldata1.txt",
                                  AwkwardItems(static_cast<int>(date.year()), month));
        }
        const ClockSnapshot snapshot = MakeClockSnapshot(
            static_cast<int>(date.year()), m, static_cast<int>(static_cast<unsigned>(date.day())),
            frames % 24, 59, 59, static_cast<int>(weekday(day).c_encoding()) + 1);
        PaintFromFiles(window, {0, 0, 146, 203}, snapshot, files);
        // The second hand, drawn last, starts at the centre: the pass ran to
        // its end and reached the window.
        ASSERT_EQ(PixelAt(window, 73, 115), kDial) << static_cast<int>(date.year()) << "-" << m;
    }
    EXPECT_EQ(frames, 73414);
}

}  // namespace
