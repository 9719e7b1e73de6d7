// The clock face as the running clock draws it, one second later at every
// iteration: the whole paint pass, and the update of a second as the clock
// makes it (only what moved, onto a window DC that keeps what it shows), with
// the check of the two files that precedes it. Beside them the cheapest thing
// a pass does: filling its 292 × 406 buffer white. Compare the medians of one
// run.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "clock/face/incremental_face.h"
#include "clock/face/memory_dc.h"
#include "clock/face/paint_pass.h"
#include "clock/files/watched_files.h"
#include "common/codepage.h"
#include "platform/gdi/gdi_image_dc.h"

namespace {

constexpr int kWidth = 292, kHeight = 406;

// Written an hour ago, as files that a running clock has long seen.
void WriteFile(const char* name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
    const timespec anHourAgo{std::time(nullptr) - 3600, 0};
    const timespec times[2] = {anHourAgo, anHourAgo};
    utimensat(AT_FDCWD, name, times, 0);
}

// Seven items with lines and marks, four of them due within the month of
// 10 June 2007, so that every kind of mark is drawn.
void WriteFiles() {
    WriteFile("orbanelcolor.ini", "0\r\n0\r\n160\r\n0\r\n100\r\n");
    const char* items[][4] = {
        {"会議", "2007", "6", "15"}, {"締切", "2007", "6", "30"}, {"過去", "2007", "3", "20"},
        {"今日", "2007", "6", "10"}, {"発表", "2007", "6", "12"}, {"旅行", "2007", "8", "1"},
        {"来年", "2008", "2", "1"},
    };
    std::string text;
    for (const auto& item : items) {
        text += Cp932(item[0]) + "\r\n1\r\n1\r\n" + item[1] + "\r\n" + item[2] + "\r\n" + item[3] +
                "\r\n";
    }
    WriteFile("orbaneldata1.txt", text);
}

// 10 June 2007, 10:08:30 plus `seconds`, within that Sunday: the clock's time
// as it runs, crossing a minute every 60 iterations.
ClockSnapshot SecondsLater(long seconds) {
    const std::chrono::hh_mm_ss<std::chrono::seconds> time(
        std::chrono::seconds((10 * 3600 + 8 * 60 + 30 + seconds) % 86400));
    return MakeClockSnapshot(2007, 6, 10, static_cast<int>(time.hours().count()),
                             static_cast<int>(time.minutes().count()),
                             static_cast<int>(time.seconds().count()), 1);
}

void BM_PaintClockFace(benchmark::State& state) {
    CImageDC window(kWidth, kHeight);
    ScheduleItem firstItem;
    long second = 0;
    for (auto _ : state) {
        PaintClockFace(window, {0, 0, kWidth, kHeight}, SecondsLater(second++), firstItem);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintClockFace);

void BM_UpdateOneSecond(benchmark::State& state) {
    CImageDC window(kWidth, kHeight);
    IncrementalFace face;
    WatchedFiles files;
    ScheduleItem firstItem;
    files.Read(firstItem, RealTimeNs());
    long second = 0;
    for (auto _ : state) {
        face.Paint(window, {0, 0, kWidth, kHeight}, SecondsLater(second++), files.Settings(),
                   firstItem, files.OtherItems());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UpdateOneSecond);

// Whether either file changed: two stats a second once they have settled.
void BM_CheckFiles(benchmark::State& state) {
    WatchedFiles files;
    ScheduleItem firstItem;
    for (auto _ : state) {
        files.Read(firstItem, RealTimeNs());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CheckFiles);

void BM_FillBufferWhite(benchmark::State& state) {
    CImageDC window(kWidth, kHeight);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&window, kWidth, kHeight);
    CMemoryDC buffer(bitmap);
    for (auto _ : state) {
        buffer.FillSolidRect({0, 0, kWidth, kHeight}, RGB(255, 255, 255));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillBufferWhite);

}  // namespace

int main(int argc, char** argv) {
    // The pass reads its two files from the working folder.
    std::string folder = (std::filesystem::temp_directory_path() / "orbanel-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) return EXIT_FAILURE;
    std::filesystem::current_path(folder);
    WriteFiles();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::filesystem::current_path("/");
    std::filesystem::remove_all(folder);
    return EXIT_SUCCESS;
}
