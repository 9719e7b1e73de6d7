#include "platform/desktop/render_cache/text_caches.h"

LruCache<QSize>& TextExtentCache() {
    static LruCache<QSize> cache(1024, 128 * 1024);
    return cache;
}

LruCache<TextInk>& TextInkCache() {
    static LruCache<TextInk> cache(512, 256 * 1024);
    return cache;
}
