#pragma once

#include <QSize>

#include "platform/desktop/fonts/text_ink.h"
#include "platform/desktop/render_cache/lru_cache.h"

// The widths and heights of texts, by font and text. The clock measures a
// new time of day every second: the oldest go.
LruCache<QSize>& TextExtentCache();

// The ink of texts, by font and text: the clock's steady texts and a day of
// its changing ones.
LruCache<TextInk>& TextInkCache();
