#pragma once

#include <string>

#include "clock/calendar/clock_snapshot.h"

// What a new per-user folder starts with, so that a first start shows what
// the clock does: a schedule whose seven items show every feature of the face
// (items due within the month, a passed item, one with only a mark, one with
// only a countdown line, countdowns of months and of years) and colour
// settings for a dark blue dial in mist mode.

// The schedule file's text for `today`, with the labels in the language in
// use: UTF-8, lines ending in CR LF. A date a month or years on that the month
// lacks (31 April) is the month's last day.
std::string SampleSchedule(const ClockSnapshot& today);

// The colour settings file's five values.
std::string SampleColorSettings();

// Writes both into the working folder, each only where no file of its name
// is: never over a file of the user's.
void WriteSampleFiles();
