// The clock face as the running clock draws it, one second later at every
// iteration: the whole paint pass, and the update of a second as the clock
// makes it (only what moved, onto a window DC that keeps what it shows), with
// the check of the two files that precedes it. Beside them the cheapest thing
// a pass does: filling its 292 × 406 buffer white. Compare the medians of one
// run. Also a pass whose schedule starts with a 30 MB line, against the
// ordinary pass, with the growth of the peak memory that it brings.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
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
#include "clock/files/file_round.h"
#include "clock/files/watched_files.h"
#include "common/codepage.h"
#include "platform/gdi/gdi_image_dc.h"

namespace {

constexpr int kWidth = 292, kHeight = 406;

// Dated an hour ago, as files that a running clock has long seen.
void MakeOld(const char* name) {
    const timespec anHourAgo{std::time(nullptr) - 3600, 0};
    const timespec times[2] = {anHourAgo, anHourAgo};
    utimensat(AT_FDCWD, name, times, 0);
}

// Seven items with lines and marks, four of them due within the month of
// 10 June 2007, so that every kind of mark is drawn. With `longLabel`, item
// 1's label is that many letters, written piece by piece, so that the
// benchmark's own memory does not hide the pass's peak.
void WriteFiles(size_t longLabel = 0) {
    std::ofstream("orbanelcolor.ini", std::ios::binary) << "0\r\n0\r\n160\r\n0\r\n100\r\n";
    MakeOld("orbanelcolor.ini");
    const char* items[][4] = {
        {"会議", "2007", "6", "15"}, {"締切", "2007", "6", "30"}, {"過去", "2007", "3", "20"},
        {"今日", "2007", "6", "10"}, {"発表", "2007", "6", "12"}, {"旅行", "2007", "8", "1"},
        {"来年", "2008", "2", "1"},
    };
    std::ofstream file("orbaneldata1.txt", std::ios::binary);
    const std::string piece(4096, 'x');
    for (const auto& item : items) {
        if (longLabel > 0 && &item == &items[0]) {
            for (size_t written = 0; written < longLabel; written += piece.size()) file << piece;
        } else {
            file << Utf8ToCp932(item[0]);
        }
        file << "\r\n1\r\n1\r\n" << item[1] << "\r\n" << item[2] << "\r\n" << item[3] << "\r\n";
    }
    file.close();
    MakeOld("orbaneldata1.txt");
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
    FilesRead files;
    long second = 0;
    for (auto _ : state) {
        // A whole repaint: both files read, then the picture drawn.
        ReadFiles(files);
        PaintClockFace(window, {0, 0, kWidth, kHeight}, SecondsLater(second++), files.settings,
                       files.firstItem, files.otherItems);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintClockFace);

long PeakRssKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs after the ordinary pass, whose peak is the baseline, in the folder
// given: one whose first line is 30 MB (past what the readers read, so items
// after it are gone), and one whose first line is as long as can be with the
// items after it still read (item 1's countdown line drawn with the longest
// label kept).
void PaintInFolder(benchmark::State& state, const char* folder) {
    std::filesystem::current_path(folder);
    const long peakBefore = PeakRssKilobytes();
    BM_PaintClockFace(state);
    state.counters["peak_rss_growth_MB"] =
        static_cast<double>(PeakRssKilobytes() - peakBefore) / 1024.0;
    std::filesystem::current_path("..");
}

void BM_PaintClockFaceFirstLine30MB(benchmark::State& state) {
    PaintInFolder(state, "long");
}
BENCHMARK(BM_PaintClockFaceFirstLine30MB);

void BM_PaintClockFaceFirstLine16MB(benchmark::State& state) {
    PaintInFolder(state, "longest-read");
}
BENCHMARK(BM_PaintClockFaceFirstLine16MB);

void BM_UpdateOneSecond(benchmark::State& state) {
    CImageDC window(kWidth, kHeight);
    IncrementalFace face;
    WatchedFiles files;
    files.Read(RealTimeNs());
    long second = 0;
    for (auto _ : state) {
        face.Advance({0, 0, kWidth, kHeight}, SecondsLater(second++), files.Settings(),
                     files.FirstItem(), files.OtherItems());
        face.Paint(window);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UpdateOneSecond);

// Whether either file changed: three stats a second (the folder's, for its
// file system, and both files') once they have settled, on the caller's thread
// where the folder is on a disk's own file system.
void BM_CheckFiles(benchmark::State& state) {
    WatchedFiles files;
    for (auto _ : state) {
        files.Read(RealTimeNs());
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
    for (const auto& [subfolder, length] :
         {std::pair{"long", 30 << 20}, {"longest-read", (16 << 20) - (8 << 10)}}) {
        std::filesystem::create_directory(subfolder);
        std::filesystem::current_path(subfolder);
        WriteFiles(static_cast<size_t>(length));
        std::filesystem::current_path("..");
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::filesystem::current_path("/");
    std::filesystem::remove_all(folder);
    return EXIT_SUCCESS;
}
