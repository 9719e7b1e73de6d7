#include "platform/desktop/render_cache/text_caches.h"

// What a day measures, its time words with their parts without spaces and the
// face's texts, about 270 (20 KB), with room to spare: the dates and
// countdowns of the days gone go, oldest first.
LruCache<QSize>& TextExtentCache() {
    static LruCache<QSize> cache(384, 48 * 1024);
    return cache;
}

// What a day draws, its 144 time words and the face's texts (seven countdowns
// at most, the date, the weekday, 31 numerals, the corners), about 180 masks
// (32 KB), with room to spare: the dates and countdowns of the days gone go,
// oldest first.
LruCache<TextInk>& TextInkCache() {
    static LruCache<TextInk> cache(256, 128 * 1024);
    return cache;
}
