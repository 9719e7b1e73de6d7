#pragma once

#include <ostream>

#include "clock/calendar/clock_snapshot.h"
#include "clock/calendar/countdown.h"
#include "clock/files/schedule_item.h"
#include "common/color_settings.h"
#include "common/x_geometry.h"

// Readable records in test failures.
void PrintTo(const ClockSnapshot& s, std::ostream* os);
void PrintTo(const Countdown& c, std::ostream* os);
void PrintTo(const ScheduleItem& item, std::ostream* os);
void PrintTo(const ColorSettings& s, std::ostream* os);
void PrintTo(const XGeometry& g, std::ostream* os);

bool operator==(const Countdown& a, const Countdown& b);
bool operator==(const ColorSettings& a, const ColorSettings& b);
