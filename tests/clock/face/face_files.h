#pragma once

#include <string>
#include <vector>

#include "clock/calendar/clock_snapshot.h"
#include "clock/files/file_round.h"
#include "platform/gdi/gdi.h"

// The two files of the working folder, written as the user would.

// One schedule item's six lines, in UTF-8 here (CP932 in the file).
struct ItemLines {
    std::string label;
    std::string markFlag;
    std::string textFlag;
    std::string year;
    std::string month;
    std::string day;
};

// Writes orbaneldata1.txt with the items in order, CR LF line ends.
void WriteScheduleFile(const std::vector<ItemLines>& items);

// Writes orbanelcolor.ini with the dial colour, mist mode, transparency 100.
void WriteDialColor(int red, int green, int blue);

// Reads both files into `files` (item 1 keeps its texts there while the
// schedule cannot be read) and paints the face from them with PaintClockFace:
// the picture of one repaint of the running clock.
void PaintFromFiles(CDC& windowDC, const CRect& clientRect, const ClockSnapshot& snapshot,
                    FilesRead& files);
