#pragma once

#include <string>

#include "clock/files/schedule_item.h"

// The clock's program-wide state, shared by the handlers of its one window.

// Item 1 of the schedule file, read by every repaint and every title tick;
// it keeps its last texts while the file cannot be read.
extern ScheduleItem firstItem;

// The title that the title timer last computed (UTF-8); empty until then.
extern std::string titleText;
