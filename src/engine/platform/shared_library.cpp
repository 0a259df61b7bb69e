/*
 * Opens a system library with its symbols bound lazily and looks functions up by name, throwing on
 * either failure so that a null handle or address goes no further.
 */
#include "engine/platform/shared_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine {

SharedLibrary::SharedLibrary(const char* fileName) : _handle(dlopen(fileName, RTLD_LAZY)) {
    if (!_handle) throw std::runtime_error(fmt::format("cannot load {}", fileName));
}

void* SharedLibrary::Find(const char* function) const {
    void* address = dlsym(_handle, function);
    if (!address) throw std::runtime_error(fmt::format("cannot find the function {}", function));
    return address;
}

}  // namespace engine
