/*
 * Starts the plug-in library and serves as its root component. Initialize prepares the utilities
 * and cloud preferences first and only then creates the node, whose OnCreate brings up push
 * notifications and the native library. The tester's file is read at the end of the utilities'
 * start, under a size limit. The analytics and user id calls are passed on to VKPluginsCPPManager.
 */
#include "plugins/root/vk_plugins_manager.h"

#include <set>

#include "plugins/logs/native_logs.h"
#include "plugins/network/vk_country_util.h"
#include "plugins/platform/android_native_manager.h"
#include "plugins/platform/device_information.h"
#include "plugins/platform/ios_native_manager.h"
#include "plugins/prefs/plugins_cloud_pref.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/root/project_manager.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/root/vk_main_thread_helper.h"
#include "plugins/root/vk_plugins_cpp_manager.h"
#include "plugins/services/analytics/vka_event.h"
#include "plugins/services/notifications/vk_push_notification.h"

namespace wick::plugins {
namespace {

constexpr float kCountryEventDelaySeconds = 5;  // time for the country service to answer

// The tester's files found too large in this run. The file is read at every start of the utilities, and each time it
// would say the same.
struct Told {
    std::set<std::string> tooLarge;
};

// Gives the "no file" answer for a file over the limit. The set's insert reports true just for a
// new name, so the warning comes once per file.
MaybeText Ignored(const std::string& file, std::uintmax_t size) {
    if (PerRun<Told>().tooLarge.insert(file).second) {
        Log::Warning("{} holds {} bytes, more than the {} that a tester's file may, so it is ignored", file, size,
                     VKPluginsManager::kLargestTestersFile);
    }
    return std::nullopt;
}

Routine SendVKAEventForCountry() {
    // The country is read after the wait, not when the routine starts, so an answer that arrives
    // in between is still used.
    co_await RealSeconds(kCountryEventDelaySeconds);
    VKAEvent event;
    event.name = "Player_Data";
    event.param_1 = VKCountryUtil::GetCountry();
    event.param_2 = VKCountryUtil::GetCountryCode();
    event.Send();
}

}  // namespace

Ref<VKPluginsManager> VKPluginsManager::Initialize() {
    if (Instance()) {
        Logs::LogImportant("VKPluginsManagerInitialize()->>Already Initialized");
        return Instance();
    }
    // The root's OnCreate builds on the utilities, so they come before the node.
    InitializeUtilClasses();
    VKPluginsCloudPref::Initialize();
    return Node::Create(NAME_VK_PLUGINS_MANAGER).Add<VKPluginsManager>();
}

void VKPluginsManager::InitializeUtilClasses() {
    // Comes first because actions queued before the helper exists are dropped, and the steps below
    // may log. This whole list can run more than once, so a step added here must bear repetition.
    VKMainThreadHelper::CreateInstance();
    PluginsManager::InitializeUtilClasses();
    DeviceInfoAndroid::Initialize();
    VKAndroidNativeManager::Initilize();
    VKIOSNativeManager::Initialize();
    VKNativeLogs::Initialize();
    VKPlayerPref::CreateInstance();
    ManageVKPluginsDebugger(ReadFromExternalStorage(FILE_NAME_VK_PLUGINS_CONFIG));
}

Node& VKPluginsManager::AddVarnockGamesPluginManager() {
    if (Instance()) return Instance()->node();
    Log::Info("Created new game Object");
    // Reuses a node of that name if the scene already has one, so there are not two roots. Unlike
    // Initialize, this method does not itself start the utilities or the cloud preferences.
    const Ref<Node> existing = FindNode(NAME_VK_PLUGINS_MANAGER);
    Node& root = existing ? *existing : Node::Create(NAME_VK_PLUGINS_MANAGER);
    root.GetOrAdd<VKPluginsManager>();
    return root;
}

MaybeText VKPluginsManager::ReadFromExternalStorage(const std::string& fileName) {
    MaybeText text = Util::ReadFromExternalStorage_Android(fileName);
    // A text of 16384 bytes is accepted and one of 16385 is ignored. An oversized external file
    // ends the search, while an empty or missing one leads on to the data folder.
    if (!IsEmpty(text))
        return text->size() <= kLargestTestersFile ? text : Ignored("external/" + fileName, text->size());
    const std::filesystem::path beside = Application::DataFolder() / fileName;
    const FileFacts facts = FactsOf(beside);
    // Checked by size before reading, so a huge file is never loaded just to be refused.
    if (facts.kind == FileKind::Plain && facts.size > kLargestTestersFile) return Ignored(beside.string(), facts.size);
    // The limit goes along again, since the file may have grown after its size was taken.
    return Util::ReadFile(beside, kLargestTestersFile);
}

void VKPluginsManager::RegisterVKPushNotification() {
    Logs::Log("Register");
    VKPushNotification::RegisterForPushNotification(gameId(), ProjectManager::Current().pushNotificationUrl);
}

void VKPluginsManager::InitializeVKAnalytics() {
    VKPluginsCPPManager::InitializeVKAnalytics();
}

void VKPluginsManager::SendAnalyticsEvent(const std::string& eventName, const std::string& subEventName,
                                          const std::string& currencyName, const std::string& currencyValue,
                                          const std::string& accountBalance) {
    VKPluginsCPPManager::SendVKAEvent(eventName, subEventName, currencyName, currencyValue, accountBalance);
}

void VKPluginsManager::SetPBUserId(const std::string& id) {
    VKPluginsCPPManager::SetPBUserId(id);
}

void VKPluginsManager::OnCreate() {
    VKAndroidNativeManager::Initilize();
    VKPushNotification::SetIsGameInBackground(false);
    // The override replaces the base class's start, so it has to be called explicitly.
    PluginsManager::OnCreate();
    InitializeAllVKPlugins();
    VKPluginsCPPManager::Initialize();
    // Started after VKPluginsCPPManager::Initialize, because the event goes out through the native
    // library.
    StartRoutine(SendVKAEventForCountry());
}

void VKPluginsManager::InitializeAllVKPlugins() {
    VKPushNotification::AddScriptWithPluginManager();
}

}  // namespace wick::plugins
