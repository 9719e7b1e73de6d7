#include "tests/support/heap_in_use.h"

#include <malloc.h>

long HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

bool HeapIsCounted() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}
