#pragma once

#include "clock/face/face_layout.h"
#include "clock/face/pen_table.h"
#include "platform/gdi/gdi.h"

// The outer and the dial circle, white inside, and the twelve month ticks
// running inward from the dial circle, all with the dial pen.
void DrawDial(CDC& buffer, PenTable& pens, const FaceLayout& layout);
