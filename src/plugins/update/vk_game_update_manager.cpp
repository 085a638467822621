/*
 * Runs the check for a newer game version and keeps its outcome in one shared record per run. Both
 * checks build a GameUpdateConfigData from a text: one reads a remote variable and returns at
 * once, the other reads a packed file and answers through a callback. Skipping a version and
 * opening the store act on the stored record, so they do nothing useful until a check has stored
 * one.
 */
#include "plugins/update/vk_game_update_manager.h"

#include "plugins/prefs/vk_player_pref.h"
#include "plugins/root/plugins_manager.h"

namespace wick::plugins {
namespace {

constexpr const char* kLog = "VKGameUpdateManager.ParseConfigFile()->>";

// Returned by reference, so assigning to the call's result replaces the stored record.
GameUpdateConfigData::Pointer& configData() {
    return PerRun<GameUpdateConfigData::Pointer>();
}

}  // namespace

GameUpdateConfigData::Pointer VKGameUpdateManager::CheckForGameUpdate() {
    const MaybeText text = PluginsManager::GetVariableValue("forceUpdateConfig");
    if (IsEmpty(text)) return configData() = std::make_shared<GameUpdateConfigData>();
    Logs::Log("{}Data Received: {}", kLog, *text);
    return configData() = GameUpdateConfigData::ParseGameUpdateConfigData(*text);
}

void VKGameUpdateManager::CheckForGameUpdate(GameUpdateConfigData::OnChecked callback) {
    // The former record goes first, so that while the fetch runs the skip and store calls find
    // none instead of an outdated one.
    configData() = nullptr;
    const auto deliver = [callback = std::move(callback)](const GameUpdateConfigData::Pointer& config) {
        // Stored before the caller hears of it, so the callback may already call OpenAppStore or
        // SetSkipUpdateState.
        configData() = config;
        CallBack(callback, std::string(kLog) + "Callback is null", config);
    };
    const MaybeText text = Util::ReadFileFromResourceFolder("force_update_data");
    if (IsEmpty(text)) return deliver(std::make_shared<GameUpdateConfigData>());
    Logs::Log("{}Data Received: {}", kLog, *text);
    GameUpdateConfigData::ParseGameUpdateConfigData(*text, deliver);
}

void VKGameUpdateManager::SetSkipUpdateState(bool value) {
    if (configData()) configData()->SetSkipUpdateValue(value);
}

// Reads the preference itself, so it works without a check having run.
std::string VKGameUpdateManager::GetSkipUpdateState() {
    return VKPlayerPref::GetString(GameUpdateConfigData::kSkipVersionKey);
}

void VKGameUpdateManager::OpenAppStore() {
    const std::string url = configData() ? configData()->AppStoreUrl() : "";
    if (url.empty()) {
        Logs::Log("VKGameUpdateManager.OpenAppStore()->>Not Supportted to Current Platform, or url is empty");
    } else {
        Application::OpenUrl(url);
    }
}

}  // namespace wick::plugins
