#include "platform/threads.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

void runBelowNormalPriority() {
#ifdef __linux__
    // A Linux thread has a niceness of its own; 10 is what background work usually takes.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
}
