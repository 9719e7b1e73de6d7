#pragma once

#include <cstdint>
#include <string>

// The five values of "orbanelcolor.ini", in file order. Nothing clamps them:
// the consumers below keep only the bits they need.
struct ColorSettings {
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    int32_t mode = 0;          // exactly 1 is skeleton mode, anything else mist
    int32_t transparency = 0;  // 0 most transparent ... 100 opaque, as told to the user
};

inline constexpr const char* kColorSettingsFileName = "orbanelcolor.ini";

// COLORREF of the dial: red in the low byte, each channel reduced to 8 bits.
uint32_t DialColor(const ColorSettings& settings);

// Window alpha (2 × transparency + 55), low byte: 55 at 0, 255 at 100, 1 at 101.
uint8_t LayeredAlpha(const ColorSettings& settings);

bool IsSkeleton(const ColorSettings& settings);

// Reads lines 1 to 5 of the file in the files' folder (files_folder.h) into all five fields;
// missing lines read as 0. Returns false, leaving the record as the caller set
// it, when the file cannot be opened: missing, unreadable, not a regular file
// (a FIFO, device or folder), or a read that failed part way. Long lines cost
// nothing beyond their first bytes (see LineReader).
bool ReadColorSettings(ColorSettings& settings);

// Replaces the file in the files' folder with the five values and the ten
// instruction lines, 15 lines ending in CR LF, as SaveFile does: a file that
// may not be written is refused, a symbolic link is followed, and owner,
// group, mode and hard links are kept. Returns false with the reason, in
// English, in `error` when it fails.
bool WriteColorSettings(const ColorSettings& settings, std::string& error);
