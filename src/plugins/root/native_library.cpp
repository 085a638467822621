#include "plugins/root/native_library.h"

#include <stdexcept>

#include "engine/base/per_run.h"

namespace wick::plugins {

using Installed = std::unique_ptr<NativeLibrary>;

void NativeLibrary::Install(Installed library) {
    PerRun<Installed>() = std::move(library);
}

NativeLibrary& NativeLibrary::Get() {
    if (!PerRun<Installed>()) throw std::runtime_error("The native library vkplugins is not installed");
    return *PerRun<Installed>();
}

}  // namespace wick::plugins
