/*
 * Links the game to the native library through one component that survives scene changes.
 * Initialize creates it, and OnCreate then hands over the debug flag, the Java context, the packed
 * configuration and the saved user id. InitializeVKAnalytics is a separate, later step, and
 * SendVKAEvent passes events straight on. Pause, resume and quit are forwarded as the engine
 * reports them.
 */
#include "plugins/root/vk_plugins_cpp_manager.h"

#include "plugins/platform/android_native_manager.h"
#include "plugins/platform/device_information.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/root/native_library.h"
#include "plugins/root/plugins_manager.h"
#include "plugins/root/project_manager.h"
#include "plugins/util/json_helper.h"

namespace wick::plugins {
namespace {

// Names the stored user id on the device; under another key, ids saved by earlier runs would no
// longer be found.
constexpr const char* kUserIdKey = "VK_PLUGINS_PB_USER_ID_FOR_VKA";

struct State {
    Ref<VKPluginsCPPManager> instance;
};

// A file that cannot be read becomes an empty text, so callers have no missing value to handle.
std::string PackedConfig(const std::string& name) {
    return Util::ReadFileFromResourceFolder(ProjectManager::kConfigFolder + name).value_or("");
}

}  // namespace

void VKPluginsCPPManager::Initialize() {
    // The instance is recorded in OnCreate, and the check keeps a second call from adding another
    // component.
    if (!PerRun<State>().instance) Node::Create("VKPluginsCPPManager").Add<VKPluginsCPPManager>();
}

void VKPluginsCPPManager::OnCreate() {
    PerRun<State>().instance = this;
    node().KeepAcrossScenes();
    DeviceInfoAndroid::Initialize();
    VKAndroidNativeManager::Initilize();
    if (!Application::IsEditor()) {
        // The debug flag and the Java context go in first, so the library's own start below
        // already has both.
        SetDebugFlag(Logs::DebugLogEnabled());
        SetContextForJavaPlugin();
        NativeLibrary::Get().InitializePluginsManagerWithBlockedDevices(PackedConfig(ProjectManager::GetFileName()),
                                                                        PackedConfig("blocked_ios_devices.json"));
    }
    SetSavedPBUserIdToNative();
}

void VKPluginsCPPManager::OnPause(bool paused) {
    if (Application::IsEditor()) return;
    if (paused) {
        NativeLibrary::Get().OnPause();
    } else {
        NativeLibrary::Get().OnResume();
    }
}

void VKPluginsCPPManager::OnQuit() {
    if (!Application::IsEditor()) NativeLibrary::Get().OnApplicationQuit();
}

void VKPluginsCPPManager::InitializeVKAnalytics() {
    if (Application::IsEditor()) return;
    // The variable carries escaped JSON.
    std::string config = PluginsManager::GetVariableValue("VK_PLUGINS_VKA_CONFIG_DATA").value_or("");
    // Removes every backslash: {\"a\":1} becomes {"a":1}. Values in the variable therefore cannot
    // rely on a backslash of their own.
    std::erase(config, '\\');
    // Set before InitializeVKA, so the headers are in place when the stream starts.
    SetCustomHeadersForVKA();
    const ProjectManager& project = ProjectManager::Current();
    NativeLibrary::Get().InitializeVKA(PluginsManager::gameId(), project.vkaCheckUrl, project.GetDefaultUrlToSendVKA(),
                                       config);
}

void VKPluginsCPPManager::SetCustomHeadersForVKA() {
    if (Application::IsEditor()) return;
    // The headers are not a field of ProjectManager, so the packed text is parsed again, as a map.
    // If that fails, no headers are set.
    const auto config = JsonHelper::DeserializeMap(PackedConfig(ProjectManager::GetFileName()));
    if (!config) return;
    Log::Error(config->Dump());
    if (const JsonValue* headers = config->Find("customHeadersForAlibaba")) {
        NativeLibrary::Get().SetCustomHeadersForVKA(headers->Dump());
    }
}

void VKPluginsCPPManager::SetDebugFlag(bool value) {
    if (!Application::IsEditor()) NativeLibrary::Get().SetDebugFlag(value);
}

void VKPluginsCPPManager::SetContextForJavaPlugin() {
    AndroidNativeManager::CallWithActivity(AndroidNativeManager::CLASS_UTIL, "setContext");
}

void VKPluginsCPPManager::SetPBUserId(const std::string& pbUserId) {
    // An empty id is ignored, so this call cannot clear a saved one.
    if (Application::IsEditor() || pbUserId.empty()) return;
    // Stored so that SetSavedPBUserIdToNative can hand the id over at the next start, before the
    // game supplies it again.
    VKPlayerPref::SetString(kUserIdKey, pbUserId);
    NativeLibrary::Get().SetPBUserId(pbUserId);
}

void VKPluginsCPPManager::SetSavedPBUserIdToNative() {
    const std::string id = VKPlayerPref::GetString(kUserIdKey);
    Logs::Log("VKPluginsCPPManager.SetSavedPBUserIdToNative()->>Setting to native{}", id.empty() ? "null" : id);
    if (!id.empty()) NativeLibrary::Get().SetPBUserId(id);
}

void VKPluginsCPPManager::SendVKAEvent(const std::string& eventName, const std::string& subEventName,
                                       const std::string& currencyName, const std::string& currencyValue,
                                       const std::string& accountBalance) {
    if (Application::IsEditor()) return;
    NativeLibrary::Get().SendEvent(eventName, subEventName, currencyName, currencyValue, accountBalance);
}

}  // namespace wick::plugins
