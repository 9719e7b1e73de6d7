// One full paint pass of the clock face against the cheapest thing a pass
// does, filling its 292 × 406 buffer white; compare the medians of one run.
// Also a pass whose schedule starts with a 30 MB line, against the ordinary
// pass, with the growth of the peak memory that it brings.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "clock/face/memory_dc.h"
#include "clock/face/paint_pass.h"
#include "common/codepage.h"
#include "platform/gdi/gdi_image_dc.h"

namespace {

constexpr int kWidth = 292, kHeight = 406;

void WriteFile(const char* name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

// Seven items with lines and marks, four of them due within the month of
// 10 June 2007, so that every kind of mark is drawn; item 1's label is
// `firstLabel` when one is given.
void WriteFiles(const std::string& firstLabel = {}) {
    WriteFile("orbanelcolor.ini", "0\r\n0\r\n160\r\n0\r\n100\r\n");
    const char* items[][4] = {
        {"会議", "2007", "6", "15"}, {"締切", "2007", "6", "30"}, {"過去", "2007", "3", "20"},
        {"今日", "2007", "6", "10"}, {"発表", "2007", "6", "12"}, {"旅行", "2007", "8", "1"},
        {"来年", "2008", "2", "1"},
    };
    std::string text;
    for (const auto& item : items) {
        const std::string label = text.empty() && !firstLabel.empty() ? firstLabel : Cp932(item[0]);
        text += label + "\r\n1\r\n1\r\n" + item[1] + "\r\n" + item[2] + "\r\n" + item[3] + "\r\n";
    }
    WriteFile("orbaneldata1.txt", text);
}

void BM_PaintClockFace(benchmark::State& state) {
    CImageDC window(kWidth, kHeight);
    const ClockSnapshot snapshot = MakeClockSnapshot(2007, 6, 10, 10, 8, 30, 1);
    ScheduleItem firstItem;
    for (auto _ : state) {
        PaintClockFace(window, {0, 0, kWidth, kHeight}, snapshot, firstItem);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintClockFace);

long PeakRssKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs after the ordinary pass, whose peak is the baseline.
void BM_PaintClockFaceFirstLine30MB(benchmark::State& state) {
    std::filesystem::current_path("long");
    const long peakBefore = PeakRssKilobytes();
    BM_PaintClockFace(state);
    state.counters["peak_rss_growth_MB"] =
        static_cast<double>(PeakRssKilobytes() - peakBefore) / 1024.0;
    std::filesystem::current_path("..");
}
BENCHMARK(BM_PaintClockFaceFirstLine30MB);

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
    std::filesystem::create_directory("long");
    std::filesystem::current_path("long");
    WriteFiles(std::string(30 << 20, 'x'));
    std::filesystem::current_path("..");

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::filesystem::current_path("/");
    std::filesystem::remove_all(folder);
    return EXIT_SUCCESS;
}
