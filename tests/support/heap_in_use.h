#pragma once

// Bytes the C library's allocator holds for the program now, blocks mapped on
// their own included: what a kept picture or cache costs is the difference.
long HeapInUse();

// Whether HeapInUse sees the program's blocks: not under the address
// sanitizer, whose allocator is its own.
bool HeapIsCounted();
