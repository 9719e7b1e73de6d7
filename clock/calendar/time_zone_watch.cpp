#include "clock/calendar/time_zone_watch.h"

#include <cstdlib>

TimeZoneWatch::TimeZoneWatch(std::string localtimePath) : watch_({std::move(localtimePath)}) {}

bool TimeZoneWatch::MayHaveChanged() {
    const bool changed = watch_.MayHaveChanged();
    const char* tz = std::getenv("TZ");
    return changed || (tz && *tz);
}
