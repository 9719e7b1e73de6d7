#include "platform/desktop/fonts/font_config_preload.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

namespace {

// A thread starts on the processor of the one that made it. Where the other
// processors are busy the two would take turns there, and the window's
// thread would lose whole time slices while it opens the display: the font
// thread keeps to the others.
void KeepOffProcessor(int cpu) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (cpu < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    if (!CPU_ISSET(cpu, &allowed) || CPU_COUNT(&allowed) < 2) return;
    CPU_CLR(cpu, &allowed);
    pthread_setaffinity_np(pthread_self(), sizeof allowed, &allowed);
}

}  // namespace

FontConfigPreload::FontConfigPreload()
    : thread_([windowThreadCpu = sched_getcpu()] {
          KeepOffProcessor(windowThreadCpu);
          FcInit();
      }) {}

void FontConfigPreload::Wait() {
    if (thread_.joinable()) thread_.join();
}
