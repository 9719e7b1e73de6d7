#pragma once

// Makes sure descriptors 0, 1 and 2 are open, on /dev/null where they were
// closed (a program started with `2>&-`, or by a launcher that closes them).
// Otherwise the next file or socket opened takes one of them: the X
// connection on descriptor 2 would receive every warning written to standard
// error as requests, and the display would stop answering. Call it first
// thing in main(), before anything opens a descriptor.
void OpenStandardStreams();
