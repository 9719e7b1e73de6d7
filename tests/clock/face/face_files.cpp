#include "tests/clock/face/face_files.h"

#include "clock/face/paint_pass.h"
#include "clock/files/schedule_file.h"
#include "common/codepage.h"
#include "common/color_settings.h"
#include "tests/support/temp_folder.h"

void WriteScheduleFile(const std::vector<ItemLines>& items) {
    std::string text;
    for (const ItemLines& item : items) {
        for (const std::string* line :
             {&item.label, &item.markFlag, &item.textFlag, &item.year, &item.month, &item.day}) {
            text += Utf8ToCp932(*line) + "\r\n";
        }
    }
    TempFolder::WriteFile(kScheduleFileName, text);
}

void WriteDialColor(int red, int green, int blue) {
    TempFolder::WriteFile(kColorSettingsFileName, std::to_string(red) + "\r\n" +
                                                      std::to_string(green) + "\r\n" +
                                                      std::to_string(blue) + "\r\n0\r\n100\r\n");
}

void PaintFromFiles(CDC& windowDC, const CRect& clientRect, const ClockSnapshot& snapshot,
                    FilesRead& files) {
    ReadFiles(files);
    PaintClockFace(windowDC, clientRect, snapshot, files.settings, files.firstItem,
                   files.otherItems);
}
