// LeakSanitizer names a leak by the library that made it. Mesa's software GL driver,
// which the window tests use under Xvfb, is unloaded when their window closes, before
// the leak check at exit, and its leaks would be left nameless, beyond the reach of
// scripts/lsan.supp. Loaded here once and never unloaded, it keeps its name. Where the
// driver is not installed this does nothing.
#include <dlfcn.h>

namespace {

[[maybe_unused]] void* const softwareGlDriver =
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);

} // namespace
