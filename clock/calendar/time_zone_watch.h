#pragma once

#include <string>

#include "common/path_watch.h"

// Tells when the local time zone may have changed, without looking at the
// zone file every second: the kernel reports a new link at `localtimePath`
// (as `timedatectl set-timezone` makes), any link on the way to the zone
// file retargeted, or the zone file written or replaced. Where that cannot
// be watched, or the TZ variable names the zone, every call says it may have.
class TimeZoneWatch {
  public:
    explicit TimeZoneWatch(std::string localtimePath = "/etc/localtime");

    // True the first time, and whenever the zone may differ from the last
    // time it returned true.
    bool MayHaveChanged();

  private:
    PathWatch watch_;
};
