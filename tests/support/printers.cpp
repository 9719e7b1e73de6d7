#include "tests/support/printers.h"

#include <gtest/gtest.h>

void PrintTo(const ClockSnapshot& s, std::ostream* os) {
    *os << s.year << '-' << s.month << '-' << s.day << ' ' << s.hour << ':' << s.minute << ':'
        << s.second << " weekday " << s.weekday << " hour12 " << s.hour12 << " daysInMonth "
        << s.daysInMonth << " monthPosition " << s.monthPosition;
}

void PrintTo(const Countdown& c, std::ostream* os) {
    *os << "{years " << c.years << ", months " << c.months << ", days " << c.days << '}';
}

void PrintTo(const ScheduleItem& item, std::ostream* os) {
    *os << "{label " << testing::PrintToString(item.label) << ", mark " << item.markFlag
        << ", text " << item.textFlag << ", " << item.year << '/' << item.month << '/' << item.day
        << ", monthText " << testing::PrintToString(item.monthText) << ", dayText "
        << testing::PrintToString(item.dayText) << '}';
}

void PrintTo(const ColorSettings& s, std::ostream* os) {
    *os << "{red " << s.red << ", green " << s.green << ", blue " << s.blue << ", mode " << s.mode
        << ", transparency " << s.transparency << '}';
}

void PrintTo(const XGeometry& g, std::ostream* os) {
    *os << '{' << g.width << 'x' << g.height;
    for (const auto& offset : {g.x, g.y}) {
        if (!offset) {
            *os << " none";
        } else {
            *os << (offset->fromFarEdge ? " far " : " near ") << offset->distance;
        }
    }
    *os << '}';
}

bool operator==(const Countdown& a, const Countdown& b) {
    return a.years == b.years && a.months == b.months && a.days == b.days;
}

bool operator==(const ColorSettings& a, const ColorSettings& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.mode == b.mode &&
           a.transparency == b.transparency;
}
