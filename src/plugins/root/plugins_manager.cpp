#include "plugins/root/plugins_manager.h"

#include "plugins/network/timer.h"
#include "plugins/network/vk_country_util.h"
#include "plugins/platform/android_util.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/prefs/plugins_cloud_pref.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/remote/game_variable_api.h"
#include "plugins/root/project_manager.h"
#include "plugins/root/vk_debug_config_data.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/services/inbox/inbox.h"
#include "plugins/services/pricing/pricing_tool.h"

namespace wick::plugins {
namespace {

constexpr const char* kBuildVersionKey = "vk_plugin_build_version";

struct State {
    Event<bool> onApplicationPaused;
    Ref<PluginsManager> instance;
    bool hasInitilized = false;
    bool isBuildVersionChanged = false;
    std::string gameId;
};

DialogButton ButtonNamed(const std::string& text) {
    if (text == "positive") return DialogButton::POSITIVE;
    if (text == "negative") return DialogButton::NEGATIVE;
    return text == "neutral" ? DialogButton::NEUTRAL : DialogButton::NONE;
}

}  // namespace

Event<bool>& PluginsManager::OnApplicationPaused() {
    return PerRun<State>().onApplicationPaused;
}

Ref<PluginsManager> PluginsManager::instance() {
    return PerRun<State>().instance;
}

bool PluginsManager::hasInitilized() {
    return PerRun<State>().hasInitilized;
}

bool PluginsManager::isBuildVersionChanged() {
    return PerRun<State>().isBuildVersionChanged;
}

const std::string& PluginsManager::gameId() {
    return PerRun<State>().gameId;
}

PluginsManager& PluginsManager::GetManagerScript() {
    if (!instance()) throw std::runtime_error("Please add Varnock Games Plugin Manager from VarnockGames Menu option");
    return *instance();
}

MaybeText PluginsManager::GetVariableValue(const std::string& variableName) {
    return GameVariableAPI::GetVariableValue(variableName);
}

MaybeText PluginsManager::GetFileData(const std::string& fileName, bool isLocalFileEncrypted) {
    return GameVariableAPI::GetFileData(fileName, isLocalFileEncrypted);
}

MaybeText PluginsManager::GetFileData_Bytes(const std::string& fileName, bool isLocalFileEncrypted) {
    return GameVariableAPI::GetFileData_Bytes(fileName, isLocalFileEncrypted);
}

void PluginsManager::GetNewsFeedList(GameBalancingPlugin::OnNewsFeedDownload callback, bool shouldLoadImagesInMemory) {
    GameVariableAPI::GetNewsFeedList(std::move(callback), shouldLoadImagesInMemory);
}

void PluginsManager::DestroyNewsFeedListImages() {
    GameVariableAPI::DestroyNewsFeedListImages();
}

void PluginsManager::DestroyRewardListImages() {
    inbox::Inbox::DestroyRewardListImages();
}

std::string PluginsManager::GetVKPluginsDataFolderPath() {
    return VKHostManager::GetVKPluginsDataFolderPath();
}

void PluginsManager::InitializeUtilClasses() {
    Logs::SetIsEditor(Application::IsEditor());
    if (!Application::IsEditor()) VKTimer::Instance().Initialize();
}

std::string PluginsManager::GetGameId() {
    const ProjectManager& project = ProjectManager::Current();
    std::string& id = PerRun<State>().gameId;
    id = project.platform == Plateform::TIZEN ? project.gameIdTizen : project.GameId();
    Logs::LogImportant(": Selected Game ID=" + id);
    return id;
}

bool PluginsManager::IsBuildVersionChanged() {
    const std::string current = DeviceInfoManager::GetBuildVersion().value_or("");
    const std::string saved = VKPlayerPref::GetString(kBuildVersionKey, "-1");
    if (VKPlayerPref::IsOutOfReach()) {
        // The version that the store holds is unknown this run, and a wipe would only make the next start fetch again
        // what it has.
        Logs::LogImportant("The saved version cannot be read for now, so what was downloaded is kept");
        return false;
    }
    Logs::LogImportant("Saved Version: " + saved + ", Current Version: " + current);
    Logs::LogImportant("IsBuild Version Changed: " + ToText(saved != current));
    if (saved == current) return false;
    VKPlayerPref::SetString(kBuildVersionKey, current);
    DeleteVKPluginsData();
    return true;
}

void PluginsManager::DeleteVKPluginsData() {
    GameVariableAPI::UpdateLocalGameVariablesVersion(0);
    pricing::PricingTool::ResetPricingData();
    const std::string base = GetVKPluginsDataFolderPath();
    if (base.empty()) {
        Log::Warning("There is no plug-in data folder, so nothing is deleted from it");
    } else {
        for (const char* folder : {"/CDN_Files/", "//News_Feeds_Images", "/LogFiles"}) {
            Util::DeleteDirectory(base + folder, true);
        }
    }
    PluginsCloudPref::DeleteAll();
}

void PluginsManager::ManageVKPluginsDebugger(const MaybeText& jsonData) {
    Logs::SetDebugLogEnabled(Util::IsDevelopmentBuild());
    if (const VKDebugConfigData* config = VKDebugConfigData::ParseJsonData(jsonData)) {
        if (config->ShouldBackupVKPluginsPrefData()) BackupVKPluginsData();
        Logs::SetDebugLogEnabled(config->IsLogEnabled());
        config->SetStagingUrls();
    }
    Logs::LogImportant("Varnock Games Plugins Logger: " + ToText(Logs::DebugLogEnabled()));
}

// Log files are kept for the tester; they go only with a change of version.
void PluginsManager::DeleteLogFiles() {
    if (Logs::DebugLogEnabled()) Logs::LogImportant("VK Debug is on So Cant delete log files");
}

void PluginsManager::OnAndroidNativeDialogClicked(const std::string& data) {
    Logs::Log("OnAndroidNativeDialogClicked->>data: {}", data);
    AndroidUtil::InvokeNativeDialogCallback(ButtonNamed(data));
}

void PluginsManager::OnCreate() {
    auto& state = PerRun<State>();
    node().KeepAcrossScenes();
    state.instance = this;
    OnMessage("OnAndroidNativeDialogClicked", [this](const std::string& data) { OnAndroidNativeDialogClicked(data); });
    VKHostManager::Initialize(this);
    VKCountryUtil::Instance().Initialize();
    GetGameId();
    state.isBuildVersionChanged = IsBuildVersionChanged();
    Logs::LogImportant("Library Selected Plateform=" + NameOf(DeviceInfoManager::GetPlatform()));
    state.hasInitilized = true;
}

void PluginsManager::OnPause(bool paused) {
    OnApplicationPaused()(paused);
}

void PluginsManager::OnDestroy() {
    const auto roots = FindComponents<PluginsManager>();
    if (std::ranges::any_of(roots, [this](const Ref<PluginsManager>& root) { return root.Get() != this; })) {
        Log::Info("Find Multiple VKPlugins Manager Object");
    } else {
        Logs::Destroy();
    }
}

}  // namespace wick::plugins
