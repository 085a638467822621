#include "plugins/platform/ios_native_manager.h"

#include "engine/base/per_run.h"
#include "engine/platform/application.h"

namespace wick::plugins {

using Installed = std::unique_ptr<IOSNativeManager>;

void IOSNativeManager::SetInstance(Installed implementation) {
    PerRun<Installed>() = std::move(implementation);
}

std::string IOSNativeManager::_GetPersistentDataPath() {
    return PerRun<Installed>() ? PerRun<Installed>()->GetPersistentDataPath() : "";
}

void IOSNativeManager::_PrintNativeLog(const std::string& message) {
    if (PerRun<Installed>()) PerRun<Installed>()->PrintNativeLog(message);
}

void IOSNativeManager::_SetVKPluginsLoggerState(bool value) {
    if (PerRun<Installed>()) PerRun<Installed>()->SetVKPluginsLoggerState(value);
}

std::string VKIOSNativeManager::GetPersistentDataPath() {
    return Application::DataFolder().string();
}

}  // namespace wick::plugins
