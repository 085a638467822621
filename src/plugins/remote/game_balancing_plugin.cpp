/*
 * Gives the game one entry to the variables and data files, and passes the reading and downloading
 * on to GameVariableAPI and JsonSchema. What it keeps itself, once per run, is three events and a
 * flag for whether the required files are in. Initialize hands the event's subscribers to a start
 * as its callback, and stores the build version afterwards. When a download finishes, CDNFileInfo
 * raises the file event; a required file also refreshes the flag, and once that is true the
 * optional files are started and the event for the whole set is raised.
 */
#include "plugins/remote/game_balancing_plugin.h"

#include "plugins/platform/device_info_manager.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/remote/cdn_file_info.h"
#include "plugins/remote/json_schema.h"
#include "plugins/root/project_manager.h"
#include "plugins/root/vk_host_manager.h"

namespace wick::plugins {
namespace {

constexpr const char* kBuildVersionKey = "vk_plugin_game_balancing_build_version";

struct State {
    Event<> onGameBalancingInitializeComplete, onAllRequiredFilesDownloadComplete;
    Event<const std::string&> onFileDownloadComplete;
    // Written by RefreshAllRequiredFilesDownload alone, so it may lag behind the records' own
    // flags until that is next called.
    bool isAllRequiredFilesDownload = false;
};

// None on a platform that has no game id, with `lacking` and the reason logged.
MaybeText GameIdOf(const ProjectManager& project, std::string_view lacking) {
    try {
        return project.GameId();
    } catch (const std::exception& failure) {
        Log::Warning("{}{}", lacking, failure.what());
        return std::nullopt;
    }
}

// No list counts as downloaded, and so does an empty one. GameVariableAPI::Initialize relies on
// this: before the first start there is no list, and false would turn that start away as already
// in progress.
bool AreDownloaded(const std::optional<FileList>& files) {
    return !files || std::ranges::all_of(*files, &CDNFileInfo::isFileDownloaded);
}

}  // namespace

Event<>& GameBalancingPlugin::OnGameBalancingInitializeComplete() {
    return PerRun<State>().onGameBalancingInitializeComplete;
}

Event<>& GameBalancingPlugin::OnAllRequiredFilesDownloadComplete() {
    return PerRun<State>().onAllRequiredFilesDownloadComplete;
}

Event<const std::string&>& GameBalancingPlugin::OnFileDownloadComplete() {
    return PerRun<State>().onFileDownloadComplete;
}

void GameBalancingPlugin::Initialize(const std::string& language, bool shouldDownloadNewsFeedImages,
                                     std::function<void()> callback, bool isNewsFeedsEnabled) {
    OnGameBalancingInitializeComplete().Add(std::move(callback));
    DeviceInfoManager::language() = language;
    const ProjectManager& project = ProjectManager::Current();
    // Taken after the Add, or the copy would lack this start's own callback.
    const Event<> subscribersOfThisStart = OnGameBalancingInitializeComplete();
    if (const MaybeText gameId =
            GameIdOf(project, "There is no game id to ask for the game variables, so each keeps its default: ")) {
        GameVariableAPI::Initialize(*gameId, project.gameVariableApiUrl, shouldDownloadNewsFeedImages,
                                    subscribersOfThisStart, isNewsFeedsEnabled);
    } else {
        subscribersOfThisStart();  // without an id there is nothing to ask for, and the boot scene waits for this
    }
    // Only now, so that the start above still saw the last run's version.
    VKPlayerPref::SetString(kBuildVersionKey, DeviceInfoManager::GetBuildVersion());
}

bool GameBalancingPlugin::IsBuildVersionChanged() {
    // On a first run nothing is stored, so the version is compared with -1 and counts as changed,
    // which makes InitializeMD5ForFile store the packed files' digests.
    return DeviceInfoManager::GetBuildVersion() != VKPlayerPref::GetString(kBuildVersionKey, "-1");
}

MaybeText GameBalancingPlugin::GetVariableValue(const std::string& variableName) {
    return GameVariableAPI::GetVariableValue(variableName);
}

// The flag concerns the packed copy only, as a downloaded one was already deciphered before it was
// written.
MaybeText GameBalancingPlugin::GetFileData(const std::string& fileName, bool isLocalFileEncrypted) {
    return GameVariableAPI::GetFileData(fileName, isLocalFileEncrypted);
}

MaybeText GameBalancingPlugin::GetFileData_Bytes(const std::string& fileName, bool isLocalFileEncrypted) {
    return GameVariableAPI::GetFileData_Bytes(fileName, isLocalFileEncrypted);
}

MaybeText GameBalancingPlugin::GetDefaultFileData(const std::string& fileName, bool isLocalFileEncrypted) {
    return JsonSchema::GetLocalFileData(fileName, isLocalFileEncrypted);
}

bool GameBalancingPlugin::IsAllRequiredFilesDownload() {
    return PerRun<State>().isAllRequiredFilesDownload;
}

// Called as a required file comes in and when a start has read an answer; between those calls
// IsAllRequiredFilesDownload gives the stored flag without a scan.
bool GameBalancingPlugin::RefreshAllRequiredFilesDownload() {
    return PerRun<State>().isAllRequiredFilesDownload = IsAllRequiredFilesDownloadComplete();
}

bool GameBalancingPlugin::IsAllRequiredFilesDownloadComplete() {
    // No answer, or one without required files, gives an empty list and so true. With three
    // required files of which the second and third are missing, the second is named and the result
    // is false.
    const FileList required = GameVariableAPI::GetAllRequiredFilesInfo().value_or(FileList());
    // Asked again as each required file comes in, so only the first still missing is named, not the whole list.
    const auto missing = std::ranges::find(required, false, &CDNFileInfo::isFileDownloaded);
    if (missing != required.end()) Logs::Log("Required file not yet downloaded: {}", (*missing)->name);
    const bool complete = missing == required.end();
    Logs::Log("GameBalancingPlugin.IsAllRequiredFilesDownloaded()->>Returning: {}", ToText(complete));
    return complete;
}

bool GameBalancingPlugin::IsAllFilesDownloaded() {
    const bool complete = AreDownloaded(GameVariableAPI::GetAllFilesInfo());
    Log::Info("GameBalancingPlugin.IsAllFilesDownloaded()->>Returning Result: {}", ToText(complete));
    return complete;
}

bool GameBalancingPlugin::IsFileChangeOnServer(const std::string& fileName) {
    const auto file = GameVariableAPI::GetFileInfo(fileName);
    if (!file) Log::Info("GameBalancingPlugin.IsFileChangeOnServer()->>No such file: {}", fileName);
    // The flag was set when the record was built, and is also true where the digest matched but
    // the local copy was missing. A finished download does not clear it.
    return file && file->isFileChangedOnServer;
}

void GameBalancingPlugin::IsAnyRequiredFileChangeOnServer(const OnGameBalancingFilesQueryComplete& callback) {
    // The query builds records of its own, which may store new digests and delete outdated copies,
    // so it is not begun while listed files are still to come. Without a host nothing could run
    // the routine.
    if (IsAllFilesDownloaded() && VKHostManager::hostComponent()) {
        const ProjectManager& project = ProjectManager::Current();
        if (MaybeText gameId =
                GameIdOf(project, "GameBalancingPlugin.IsAnyRequiredFileChangeOnServer()->>Exception, Message: ")) {
            VKHostManager::Run(GameVariableAPI::IsAnyRequiredFileChangeOnServer(
                std::move(*gameId), project.gameVariableApiUrl, callback, false));
            // The routine now owes the answer; falling through would call the callback a second
            // time.
            return;
        }
    }
    // Reached when files are still to come, or there is no host or no game id: false then means
    // that the server was not asked.
    Log::Info("GameBalancingPlugin.IsAnyRequiredFileChangeOnServer()->>Returning: false");
    if (callback) callback(false);
}

void GameBalancingPlugin::DownloadNonRequiredFiles() {
    GameVariableAPI::DownloadNonRequiredFiles();
}

}  // namespace wick::plugins
