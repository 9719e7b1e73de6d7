#pragma once

#include <string>

// Tells when the local time zone may have changed, without looking at the
// zone file every second: the kernel reports a new link at `localtimePath`
// (as `timedatectl set-timezone` makes) or a zone file written or replaced
// where it points. Where that cannot be watched, or the TZ variable names the
// zone, every call says it may have.
class TimeZoneWatch {
  public:
    explicit TimeZoneWatch(std::string localtimePath = "/etc/localtime");
    ~TimeZoneWatch();
    TimeZoneWatch(const TimeZoneWatch&) = delete;
    TimeZoneWatch& operator=(const TimeZoneWatch&) = delete;

    // True the first time, and whenever the zone may differ from the last
    // time it returned true.
    bool MayHaveChanged();

  private:
    // Watches the link's folder and the folder of the file it leads to.
    void Watch();

    std::string localtimePath_;
    int fd_ = -1;
    bool first_ = true;
};
