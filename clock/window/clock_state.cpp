#include "clock/window/clock_state.h"

ScheduleItem firstItem;
std::string titleText;
