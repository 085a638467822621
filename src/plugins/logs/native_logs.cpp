/*
 * Holds the one installed sink in the per-run state and forwards the static calls to it. Until
 * SetInstance has run, those calls do nothing, and the base folder is "".
 */
#include "plugins/logs/native_logs.h"

#include "plugins/platform/android_native_manager.h"
#include "plugins/platform/ios_native_manager.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/root/vk_main_thread_helper.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

struct State {
    std::unique_ptr<NativeLogs> instance;
};

NativeLogs* Sink() {
    return PerRun<State>().instance.get();
}

}  // namespace

// `instance` must not be null. Its fields are filled before it is moved into the state, so no
// caller finds a sink without its folder. An earlier sink is destroyed.
void NativeLogs::SetInstance(std::unique_ptr<NativeLogs> instance, std::string baseFolderPath, bool isEditor) {
    instance->baseFolderPath = std::move(baseFolderPath);
    instance->isEditor = isEditor;
    PerRun<State>().instance = std::move(instance);
    VKMainThreadHelper::CreateInstance();
}

void NativeLogs::PrintLog(const std::string& message) {
    if (Sink() && !message.empty()) Sink()->PrintNativeLog(message);
}

// VKPluginsLogs writes no log file while this is "".
std::string NativeLogs::GetBaseFolderPath() {
    return Sink() ? Sink()->baseFolderPath : "";
}

// A value set before the sink exists is dropped, not kept for later.
void NativeLogs::SetNativeLogStateFlag(bool value) {
    if (Sink()) Sink()->SetNativeLogState(value);
}

void VKNativeLogs::Initialize() {
    SetInstance(std::make_unique<VKNativeLogs>(), VKHostManager::GetVKPluginsDataFolderPath(), Util::IsEditor());
}

// Does nothing in the editor or on platforms other than the iOS group and Android.
void VKNativeLogs::PrintNativeLog(const std::string& message) {
    if (isEditor) return;
    if (IsIosGroup(Util::GetRuntimePlatform())) IOSNativeManager::_PrintNativeLog(message);
    if (Util::GetRuntimePlatform() == Plateform::Android) AndroidNativeManager::NativeLog(message);
}

void VKNativeLogs::SetNativeLogState(bool value) {
    if (isEditor) return;
    if (IsIosGroup(Util::GetRuntimePlatform())) IOSNativeManager::_SetVKPluginsLoggerState(value);
    if (Util::GetRuntimePlatform() == Plateform::Android) AndroidNativeManager::SetNativeLogs(value);
}

}  // namespace wick::plugins
