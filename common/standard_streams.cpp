#include "common/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

void OpenStandardStreams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1) continue;
        // open() takes the lowest free descriptor, which is this one: those
        // below it are open by now. Without a /dev/null it stays closed, as
        // there is nothing better to put there.
        if (open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) != fd) return;
    }
}
