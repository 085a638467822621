#include "plugins/cipher/crypto_util.h"
#include "plugins/network/network_util.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/remote/cdn_file_info.h"
#include "plugins/remote/json_schema.h"
#include "plugins/root/off_frame.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/root/vk_main_thread_helper.h"
#include "plugins/util/json_helper.h"

namespace wick::plugins {
namespace {

using Answer = GameVariableAPI::Answer;

constexpr int timeOutJSONReq = 10;  // seconds; the boot scene waits this long for a silent server

struct State {
    std::shared_ptr<JsonSchema> jsonSchema;
    Answer localJsonData, defaultLocalJsonData;
    bool isLocalCopyRead = false;  // read off the frame for this start, so the next look need not read it again
};

std::string fileLocalUpdatedData() {
    return Util::CombinePersistancePath("GameVariable_JSON.bin");
}

const char* pathDefaultData() {
    switch (DeviceInfoManager::GetPlatform()) {
        case Plateform::Android: return "VarnockGamesData/game_variable_api_files/game_variable_android";
        case Plateform::IOS: return "VarnockGamesData/game_variable_api_files/game_variable_ios";
        case Plateform::Amazon: return "VarnockGamesData/game_variable_api_files/game_variable_amazon";
        default: return "";
    }
}

bool HasMembers(const Answer& map) {
    return map && map->IsObject() && !map->AsObject().empty();
}

// Any thread. The dump is written on the main thread.
Answer Open(const MaybeText& envelope, const KeyPair& pair, const std::string& dumpName) {
    const MaybeText text = IsEmpty(envelope) ? std::nullopt : CryptoUtil::DecryptData(*envelope, pair);
    if (!IsEmpty(text) && Logs::DebugLogEnabled()) {
        VKMainThreadHelper::ExecuteActionOnMainThread([=] { Logs::SaveServerResponse(dumpName, *text); });
    }
    return JsonHelper::DeserializeMap(text);
}

Answer Open(const MaybeText& envelope, const std::string& dumpName) {
    return Open(envelope, CryptoUtil::LibraryPair(), dumpName);
}

// Deciphering and parsing a large answer takes long enough to be felt, so it is done beside the frames.
Routine OpenOffFrame(MaybeText envelope, std::string dumpName, std::shared_ptr<Answer> opened) {
    auto job = OffFrame::Start<Answer>([envelope = std::make_shared<MaybeText>(std::move(envelope)),
                                        pair = CryptoUtil::LibraryPair(),
                                        dumpName] { return Open(*envelope, pair, dumpName); });
    co_await job.Finished();
    if (!job.Outcome()) Logs::Log("Could not read {}: {}", dumpName, job.Failure());
    *opened = std::move(job.Outcome()).value_or(std::nullopt);
}

// The local copy is needed when the server gives no variables. Reading it here keeps its parse off the frame.
Routine ReadLocalCopyOffFrame() {
    if (HasMembers(PerRun<State>().localJsonData)) co_return;
    const auto opened = std::make_shared<Answer>();
    co_await OpenOffFrame(Util::ReadFile(fileLocalUpdatedData()), "GVLocalUpdatedData", opened);
    State& state = PerRun<State>();
    state.localJsonData = std::move(*opened);
    state.isLocalCopyRead = true;
}

// An answer without a status is taken as good.
bool IsRefusal(const JsonValue& answer) {
    return answer.Find(JsonSchema::KEY_STATUS) &&
           ToLower(Util::GetStringFromJson(answer, JsonSchema::KEY_STATUS)) != "ok";
}

void Install(Answer answer, bool shouldDownloadNewsFeedImages) {
    const bool isServerData = answer.has_value();
    if (!isServerData) {
        Logs::Log("Unable To get data from server, Trying Local data");
        answer = GameVariableAPI::GetLocalJsonData();
    }
    auto& schema = GameVariableAPI::jsonSchema();
    if (answer) {
        if (auto parsed = GameVariableAPI::ParseJSONData(*answer, isServerData)) schema = std::move(parsed);
        GameBalancingPlugin::RefreshAllRequiredFilesDownload();
    }
    if (schema) {
        schema->DownloadFiles();
        schema->UpdateLocalNewsFeedData(shouldDownloadNewsFeedImages);
    } else {
        schema = std::make_shared<JsonSchema>();
        Logs::Log("Unable to load Game Variable Data");
    }
}

void ReadMembers(JsonSchema& schema, const JsonValue& answer) {
    schema.status = Util::GetStringFromJson(answer, JsonSchema::KEY_STATUS);
    schema.gameVariableVersion = Util::GetFloatFromJson(answer, JsonSchema::KEY_GAME_VARIABLE_VERSION, -1);
    schema.cohortId = Util::GetIntFromJson(answer, JsonSchema::KEY_COHORT_ID, -1);
    schema.gameVariables = answer[JsonSchema::KEY_GAME_VARIABLES];
    if (!schema.gameVariables.IsNull() && !schema.gameVariables.IsObject()) throw JsonError("The variables are no map");
    schema.newsFeedStatus = ToLower(Util::GetStringFromJson(answer, JsonSchema::KEY_NEWS_FEED_STATUS)) == "ok";
    schema.files = GameVariableAPI::ParseFilesDataFromJSON(answer);
    schema.newsFeedList = GameVariableAPI::ParseNewsFeedsFromJSON(answer);
    if (!schema.files) return;
    for (const auto& file : *schema.files) {
        (file->isRequiredOnLaunch ? schema.requiredFiles : schema.nonRequiredFiles).push_back(file);
    }
    Logs::Log("Required Files List Size: {}", schema.requiredFiles.size());
    Logs::Log("NonRequired Files List Size: {}", schema.nonRequiredFiles.size());
}

// The version is stored last: one stored without its copy would never be written again.
void KeepAsLocalCopy(const JsonSchema& schema, JsonValue answer) {
    if (schema.gameVariableVersion == GameVariableAPI::GetLocalGameVariablesVersion()) return;
    if (HasMembers(schema.gameVariables)) answer.Set(JsonSchema::KEY_GAME_VARIABLES, schema.gameVariables);
    if (GameVariableAPI::UpdateLocalUpdatedJson(answer)) {
        GameVariableAPI::UpdateLocalGameVariablesVersion(schema.gameVariableVersion);
    }
}

}  // namespace

std::shared_ptr<JsonSchema>& GameVariableAPI::jsonSchema() {
    return PerRun<State>().jsonSchema;
}

namespace {

Routine RunStart(std::string gameId, std::string url, bool shouldDownloadNewsFeedImages, std::function<void()> callback,
                 bool isNewsFeedsEnabled) {
    const auto answer = std::make_shared<Answer>();
    co_await GameVariableAPI::GetJSONFromServer(
        std::move(gameId), std::move(url), [answer](const Answer& given) { *answer = given; }, timeOutJSONReq,
        isNewsFeedsEnabled);
    if (!*answer || !HasMembers((**answer)[JsonSchema::KEY_GAME_VARIABLES])) co_await ReadLocalCopyOffFrame();
    Guarded("the game variables", [&] { Install(std::move(*answer), shouldDownloadNewsFeedImages); });
    callback();
}

}  // namespace

void GameVariableAPI::Initialize(const std::string& gameId, const std::string& url, bool shouldDownloadNewsFeedImages,
                                 const std::function<void()>& callback, bool isNewsFeedsEnabled) {
    if (!GameBalancingPlugin::IsAllFilesDownloaded()) {
        Logs::Log("GameVariableAPI.Initialize()->>Initialization/File Downloading already in progress");
        return callback();
    }
    Logs::Log("Default data path for Game Balancing API: {}", pathDefaultData());
    InitializeMD5ForFile();
    if (!VKHostManager::Run(RunStart(gameId, url, shouldDownloadNewsFeedImages, callback, isNewsFeedsEnabled))) {
        Logs::Log("Exception in Initilization of Game variable API: there is no host");
        callback();
    }
}

Routine GameVariableAPI::GetJSONFromServer(std::string gameId, std::string url,
                                           std::function<void(const Answer&)> callback, int timeOutInSec,
                                           bool isNewsFeedsEnabled) {
    const auto body = std::make_shared<MaybeText>();
    co_await NetworkUtil::WebRequest(
        std::move(url), GetDataToSendToServer(gameId, isNewsFeedsEnabled), timeOutInSec,
        [body](const MaybeText& given, const ResponseHeader& /*header*/) { *body = given; }, HTTPMethod::GET,
        "VKGameBalancing.GetJSONFromServer()->>");
    const auto answer = std::make_shared<Answer>();
    co_await OpenOffFrame(std::move(*body), "GVServerResponse", answer);
    callback(*answer && !IsRefusal(**answer) ? *answer : std::nullopt);
}

std::string GameVariableAPI::GetDataToSendToServer(const std::string& gameId, bool isNewsFeedsEnabled) {
    return fmt::format(
        "?gameId={}&uniqueId={}&gameVariableVersion={}&cohortId={}&buildVersion={}&isNewsFeedRequired={}&language={}",
        gameId, DeviceInfoManager::GetDeviceUniqueIdentifier().value_or(""), GetLocalGameVariablesVersion(),
        GetLocalCohortId(), DeviceInfoManager::GetBuildVersion().value_or(""), isNewsFeedsEnabled,
        DeviceInfoManager::GetLanguage());
}

std::shared_ptr<JsonSchema> GameVariableAPI::ParseJSONData(const JsonValue& jsonData, bool isServerData) {
    auto schema = std::make_shared<JsonSchema>();
    try {
        ReadMembers(*schema, jsonData);
    } catch (const JsonError& failure) {
        Logs::LogException(failure);
        return nullptr;
    }
    if (!HasMembers(schema->gameVariables)) {
        if (const Answer local = GetLocalJsonData()) schema->gameVariables = (*local)[JsonSchema::KEY_GAME_VARIABLES];
    }
    if (isServerData) KeepAsLocalCopy(*schema, jsonData);
    if (schema->cohortId != GetLocalCohortId()) UpdateLocalCohortId(schema->cohortId);
    return schema;
}

Answer GameVariableAPI::GetLocalJsonData() {
    if (Answer local = GetLocalUpdatedData(); HasMembers(local)) return local;
    if (Answer packed = GetLocalDefaultData(); HasMembers(packed)) return packed;
    return std::nullopt;
}

Answer GameVariableAPI::GetLocalUpdatedData() {
    Logs::Log("Reading local Updated data");
    State& state = PerRun<State>();
    if (!HasMembers(state.localJsonData) && !std::exchange(state.isLocalCopyRead, false)) {
        state.localJsonData = Open(Util::ReadFile(fileLocalUpdatedData()), "GVLocalUpdatedData");
    }
    return state.localJsonData;
}

Answer GameVariableAPI::GetLocalDefaultData() {
    Logs::Log("Reading Default Local data");
    Answer& packed = PerRun<State>().defaultLocalJsonData;
    if (!HasMembers(packed)) packed = Open(Util::ReadFileFromResourceFolder(pathDefaultData()), "GVDefaultData");
    return packed;
}

bool GameVariableAPI::UpdateLocalUpdatedJson(const JsonValue& jsonData) {
    const MaybeText envelope = CryptoUtil::EncryptData(jsonData.Dump());
    if (envelope) return Util::WriteFile(fileLocalUpdatedData(), *envelope, false);
    Logs::Log("Unable To save Updated Server Json");
    return false;
}

float GameVariableAPI::GetLocalGameVariablesVersion() {
    return VKPlayerPref::GetFloat(KEY_LOCAL_GAME_VARIABLES_VERSION);
}

void GameVariableAPI::UpdateLocalGameVariablesVersion(float version) {
    VKPlayerPref::SetFloat(KEY_LOCAL_GAME_VARIABLES_VERSION, version);
}

int GameVariableAPI::GetLocalCohortId() {
    return std::max(VKPlayerPref::GetInt(KEY_LOCAL_COHORT_ID), 0);
}

void GameVariableAPI::UpdateLocalCohortId(int cohortId) {
    VKPlayerPref::SetInt(KEY_LOCAL_COHORT_ID, cohortId);
}

}  // namespace wick::plugins
