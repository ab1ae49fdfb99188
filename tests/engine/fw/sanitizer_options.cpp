// Mesa's OpenGL drivers keep a few allocations that are only lost when the driver library is unloaded at
// context teardown. They are not ours. The GL tests pin every loaded library once the context exists, so
// the leak checker still sees the driver's module names, and these suppressions name the GL stack.
#include <dlfcn.h>
#include <link.h>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n";
}

namespace fwtest {

void pin_loaded_libraries() {
    dl_iterate_phdr(
        [](struct dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace fwtest
