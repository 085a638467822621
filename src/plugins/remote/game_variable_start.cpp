#include "plugins/cipher/crypto_util.h"
#include "plugins/network/download_limits.h"
#include "plugins/network/network_util.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/remote/answer_reading.h"
#include "plugins/remote/cdn_file_info.h"
#include "plugins/remote/json_schema.h"
#include "plugins/root/frame_share.h"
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

// Any thread. The copy is an answer printed again, so one beyond an answer's bound was planted or damaged.
MaybeText ReadCopy(const std::string& path) {
    return Util::ReadFile(path, kLargestAnswerBytes);
}

// Any thread. A copy that could not be read back is not kept, so that the start after it asks for the answer again.
bool KeepCopy(const std::string& path, const std::string& envelope) {
    if (envelope.size() <= kLargestAnswerBytes) return Util::WriteFile(path, envelope, false);
    Log::Warning("The copy of the game variables holds {} bytes, more than {}, so it is not kept", envelope.size(),
                 kLargestAnswerBytes);
    return false;
}

const char* pathDefaultData() {
    switch (DeviceInfoManager::GetPlatform()) {
        case Plateform::Android: return "VarnockGamesData/game_variable_api_files/game_variable_android";
        case Plateform::IOS: return "VarnockGamesData/game_variable_api_files/game_variable_ios";
        case Plateform::Amazon: return "VarnockGamesData/game_variable_api_files/game_variable_amazon";
        default: return "";
    }
}

bool HasMembers(const JsonValue& map) {
    return map.IsObject() && !map.AsObject().empty();
}

bool HasMembers(const Answer& map) {
    return map && HasMembers(*map);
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

// Reading, deciphering and parsing a large answer takes long enough to be felt, so it is done beside the frames.
// `envelope` gives the enciphered answer there.
Routine OpenOffFrame(std::function<MaybeText()> envelope, std::string dumpName, std::shared_ptr<Answer> opened) {
    auto job = OffFrame::Start<Answer>([envelope = std::move(envelope), pair = CryptoUtil::LibraryPair(), dumpName] {
        return Open(envelope(), pair, dumpName);
    });
    co_await job.Finished();
    if (!job.Outcome()) Logs::Log("Could not read {}: {}", dumpName, job.Failure());
    *opened = std::move(job.Outcome()).value_or(std::nullopt);
}

// The local copy is needed when the server gives no variables. Reading it here keeps its parse off the frame.
Routine ReadLocalCopyOffFrame() {
    if (HasMembers(PerRun<State>().localJsonData)) co_return;
    const auto opened = std::make_shared<Answer>();
    co_await OpenOffFrame([path = fileLocalUpdatedData()] { return ReadCopy(path); }, "GVLocalUpdatedData", opened);
    State& state = PerRun<State>();
    state.localJsonData = std::move(*opened);
    state.isLocalCopyRead = true;
}

// Read on this thread unless the start has read it beside the frames.
Answer& LocalCopy() {
    Logs::Log("Reading local Updated data");
    State& state = PerRun<State>();
    if (!HasMembers(state.localJsonData) && !std::exchange(state.isLocalCopyRead, false)) {
        state.localJsonData = Open(ReadCopy(fileLocalUpdatedData()), "GVLocalUpdatedData");
    }
    return state.localJsonData;
}

// An answer without a status is taken as good.
bool IsRefusal(const JsonValue& answer) {
    return answer.Find(JsonSchema::KEY_STATUS) &&
           ToLower(Util::GetStringFromJson(answer, JsonSchema::KEY_STATUS)) != "ok";
}

// The variables come apart from the rest of the answer, which is small, and the files and the news items after it.
void ReadMembers(JsonSchema& schema, AnswerReading& reading) {
    const JsonValue& answer = reading.rest;
    schema.status = Util::GetStringFromJson(answer, JsonSchema::KEY_STATUS);
    schema.gameVariableVersion = Util::GetFloatFromJson(answer, JsonSchema::KEY_GAME_VARIABLE_VERSION, -1);
    schema.cohortId = Util::GetIntFromJson(answer, JsonSchema::KEY_COHORT_ID, -1);
    JsonValue& variables = reading.gameVariables;
    if (!variables.IsNull() && !variables.IsObject()) throw JsonError("The variables are no map");
    schema.gameVariables = std::move(variables);
    schema.newsFeedStatus = ToLower(Util::GetStringFromJson(answer, JsonSchema::KEY_NEWS_FEED_STATUS)) == "ok";
    if (reading.filesFailure) throw JsonError(*reading.filesFailure);
}

void TakeFiles(JsonSchema& schema, std::optional<FileList> files) {
    schema.files = std::move(files);
    if (!schema.files) return;
    for (const auto& file : *schema.files) {
        (file->isRequiredOnLaunch ? schema.requiredFiles : schema.nonRequiredFiles).push_back(file);
    }
    Logs::Log("Required Files List Size: {}", schema.requiredFiles.size());
    Logs::Log("NonRequired Files List Size: {}", schema.nonRequiredFiles.size());
}

// Comparing a file's digests reads and writes the store and may delete its copy: thousands of them would hold a frame
// up, so they are made in the frames' shares. Nothing sees the list before it is whole, and a record that fails leaves
// the answer with no list, as a list that cannot be read does.
Routine MakeFiles(std::vector<ListedFile> listed, std::shared_ptr<std::optional<FileList>> made) {
    FileList files;
    files.reserve(listed.size());
    for (const ListedFile& file : listed) {
        if (FrameShare::IsSpent()) co_await NextFrame();
        bool isMade = false;
        Guarded("a listed data file", [&] {
            files.push_back(std::make_shared<CDNFileInfo>(file));
            isMade = true;
        });
        if (!isMade) co_return;
    }
    GameVariableAPI::LogFilesData(files);
    *made = std::move(files);
}

// None when a member is of the wrong kind. The files are not yet taken.
std::shared_ptr<JsonSchema> Adopt(AnswerReading& reading) {
    auto schema = std::make_shared<JsonSchema>();
    try {
        ReadMembers(*schema, reading);
    } catch (const JsonError& failure) {
        Logs::LogException(failure);
        return nullptr;
    }
    if (schema->cohortId != GameVariableAPI::GetLocalCohortId()) GameVariableAPI::UpdateLocalCohortId(schema->cohortId);
    return schema;
}

// The version is stored last: one stored without its copy would never be written again.
void StoreVersionIfKept(bool isKept, float version) {
    if (isKept) {
        GameVariableAPI::UpdateLocalGameVariablesVersion(version);
    } else {
        Logs::Log("Unable To save Updated Server Json");
    }
}

Routine KeepCopyOffFrame(std::string envelope, float version) {
    auto written = OffFrame::Start<bool>([envelope = std::make_shared<std::string>(std::move(envelope)),
                                          path = fileLocalUpdatedData()] { return KeepCopy(path, *envelope); });
    co_await written.Finished();
    StoreVersionIfKept(written.Outcome().value_or(false), version);
}

ReadingOrder OrderFor(JsonValue answer, JsonValue fallback, bool isServerData) {
    return {.answer = std::move(answer),
            .fallback = std::move(fallback),
            .isServerData = isServerData,
            .keptVersion = GameVariableAPI::GetLocalGameVariablesVersion(),
            .pair = CryptoUtil::LibraryPair()};
}

// The start is the last to need the local copy, so it is moved rather than copied.
Answer TakeLocalJsonData() {
    if (Answer& local = LocalCopy(); HasMembers(local)) return std::exchange(local, std::nullopt);
    if (Answer packed = GameVariableAPI::GetLocalDefaultData(); HasMembers(packed)) return packed;
    return std::nullopt;
}

// What the start reads: the server's answer, or else the local copy, or else the pack's; none when there is none.
std::optional<ReadingOrder> StartOrder(Answer answer) {
    const bool isServerData = answer.has_value();
    if (!isServerData) {
        Logs::Log("Unable To get data from server, Trying Local data");
        answer = TakeLocalJsonData();
        if (!answer) return std::nullopt;
    }
    Answer fallback;
    if (isServerData && !HasMembers((*answer)[JsonSchema::KEY_GAME_VARIABLES])) fallback = TakeLocalJsonData();
    return OrderFor(std::move(*answer), std::move(fallback).value_or(JsonValue()), isServerData);
}

// Each step waits for the next frame when the frame's share is spent, and the callback comes after the last.
Routine Install(std::shared_ptr<std::optional<AnswerReading>> reading, bool shouldDownloadNewsFeedImages) {
    if (*reading) {
        if (FrameShare::IsSpent()) co_await NextFrame();
        std::shared_ptr<JsonSchema> parsed;
        Guarded("the game variables", [&] { parsed = Adopt(**reading); });
        if (parsed) {
            const auto feeds = std::make_shared<std::optional<NewsFeedList>>();
            co_await GameVariableAPI::ParseNewsFeedsInShares(std::move((*reading)->rest), feeds);
            parsed->newsFeedList = std::move(*feeds);
        }
        if (parsed && (*reading)->files) {
            const auto made = std::make_shared<std::optional<FileList>>();
            co_await MakeFiles(std::move(*(*reading)->files), made);
            TakeFiles(*parsed, std::move(*made));
        }
        if (parsed) {
            GameVariableAPI::jsonSchema() = std::move(parsed);
            if ((*reading)->copyEnvelope) {
                VKHostManager::Run(KeepCopyOffFrame(std::move(*(*reading)->copyEnvelope), (*reading)->copyVersion));
            }
        }
        Guarded("the game variables", [] { GameBalancingPlugin::RefreshAllRequiredFilesDownload(); });
    }
    const std::shared_ptr<JsonSchema> schema = GameVariableAPI::jsonSchema();
    if (!schema) {
        GameVariableAPI::jsonSchema() = std::make_shared<JsonSchema>();
        Logs::Log("Unable to load Game Variable Data");
        co_return;
    }
    if (FrameShare::IsSpent()) co_await NextFrame();
    Guarded("the game variables", [&] { schema->DownloadFiles(); });
    co_await JsonSchema::UpdateLocalNewsFeedDataInShares(schema->newsFeedList, shouldDownloadNewsFeedImages);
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
        std::move(gameId), std::move(url), [answer](Answer given) { *answer = std::move(given); }, timeOutJSONReq,
        isNewsFeedsEnabled);
    if (!*answer || !HasMembers((**answer)[JsonSchema::KEY_GAME_VARIABLES])) co_await ReadLocalCopyOffFrame();

    const auto order = std::make_shared<std::optional<ReadingOrder>>();
    Guarded("the game variables", [&] { *order = StartOrder(std::move(*answer)); });
    const auto reading = std::make_shared<std::optional<AnswerReading>>();
    if (*order) {
        auto job = OffFrame::Start<AnswerReading>([order] { return ReadAnswer(std::move(**order)); });
        co_await job.Finished();
        if (!job.Outcome()) Logs::Log("Could not read the game variables: {}", job.Failure());
        *reading = std::move(job.Outcome());
    }
    // The callback comes once, whatever failed: the boot scene waits for it.
    try {
        co_await Install(reading, shouldDownloadNewsFeedImages);
    } catch (const std::exception& failure) {
        Log::Fault(fmt::format("the game variables: {}", failure.what()));
    }
    if (!GameVariableAPI::jsonSchema()) {
        Guarded("the game variables", [] { GameVariableAPI::jsonSchema() = std::make_shared<JsonSchema>(); });
    }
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

Routine GameVariableAPI::GetJSONFromServer(std::string gameId, std::string url, std::function<void(Answer)> callback,
                                           int timeOutInSec, bool isNewsFeedsEnabled) {
    const auto body = std::make_shared<MaybeText>();
    co_await NetworkUtil::WebRequest(
        std::move(url), GetDataToSendToServer(gameId, isNewsFeedsEnabled), timeOutInSec,
        [body](const MaybeText& given, const ResponseHeader& /*header*/) { *body = given; }, HTTPMethod::GET,
        "VKGameBalancing.GetJSONFromServer()->>");
    const auto answer = std::make_shared<Answer>();
    co_await OpenOffFrame([body] { return std::move(*body); }, "GVServerResponse", answer);
    callback(*answer && !IsRefusal(**answer) ? std::move(*answer) : std::nullopt);
}

std::string GameVariableAPI::GetDataToSendToServer(const std::string& gameId, bool isNewsFeedsEnabled) {
    return fmt::format(
        "?gameId={}&uniqueId={}&gameVariableVersion={}&cohortId={}&buildVersion={}&isNewsFeedRequired={}&language={}",
        gameId, DeviceInfoManager::GetDeviceUniqueIdentifier().value_or(""), GetLocalGameVariablesVersion(),
        GetLocalCohortId(), DeviceInfoManager::GetBuildVersion().value_or(""), isNewsFeedsEnabled,
        DeviceInfoManager::GetLanguage());
}

// All on the calling thread: what the start does in three steps, beside the frames and on them.
std::shared_ptr<JsonSchema> GameVariableAPI::ParseJSONData(const JsonValue& jsonData, bool isServerData) {
    JsonValue fallback;
    if (!HasMembers(jsonData[JsonSchema::KEY_GAME_VARIABLES])) fallback = GetLocalJsonData().value_or(JsonValue());
    AnswerReading reading = ReadAnswer(OrderFor(jsonData, std::move(fallback), isServerData));
    auto schema = Adopt(reading);
    if (schema) {
        TakeFiles(*schema, ParseFilesDataFromJSON(reading.rest));
        schema->newsFeedList = ParseNewsFeedsFromJSON(reading.rest);
    }
    if (schema && reading.copyEnvelope) {
        StoreVersionIfKept(KeepCopy(fileLocalUpdatedData(), *reading.copyEnvelope), reading.copyVersion);
    }
    return schema;
}

Answer GameVariableAPI::GetLocalJsonData() {
    if (Answer local = GetLocalUpdatedData(); HasMembers(local)) return local;
    if (Answer packed = GetLocalDefaultData(); HasMembers(packed)) return packed;
    return std::nullopt;
}

Answer GameVariableAPI::GetLocalUpdatedData() {
    return LocalCopy();
}

Answer GameVariableAPI::GetLocalDefaultData() {
    Logs::Log("Reading Default Local data");
    Answer& packed = PerRun<State>().defaultLocalJsonData;
    if (!HasMembers(packed)) packed = Open(Util::ReadFileFromResourceFolder(pathDefaultData()), "GVDefaultData");
    return packed;
}

bool GameVariableAPI::UpdateLocalUpdatedJson(const JsonValue& jsonData) {
    const MaybeText envelope = CryptoUtil::EncryptData(jsonData.Dump());
    if (envelope) return KeepCopy(fileLocalUpdatedData(), *envelope);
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
