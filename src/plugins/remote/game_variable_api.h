#pragma once

#include "plugins/remote/game_balancing_plugin.h"

namespace wick::plugins {

class CDNFileInfo;
class JsonSchema;
struct ListedFile;
using FileList = std::vector<std::shared_ptr<CDNFileInfo>>;

/// Fetches the game-variable answer, keeps its enciphered local copy, and serves what it holds.
class GameVariableAPI {
public:
    static constexpr const char* KEY_LOCAL_GAME_VARIABLES_VERSION = "local_game_variable_version";
    static constexpr const char* KEY_LOCAL_COHORT_ID = "local_cohort_id";

    /// An answer: a JSON object, or none.
    using Answer = std::optional<JsonValue>;

    // Starting (game_variable_start.cpp)

    /// `callback` runs exactly once.
    static void Initialize(const std::string& gameId, const std::string& url, bool shouldDownloadNewsFeedImages,
                           const std::function<void()>& callback, bool isNewsFeedsEnabled);
    /// The answer is deciphered and parsed beside the frames, and handed over without a copy.
    static Routine GetJSONFromServer(std::string gameId, std::string url, std::function<void(Answer)> callback,
                                     int timeOutInSec, bool isNewsFeedsEnabled);
    static std::string GetDataToSendToServer(const std::string& gameId, bool isNewsFeedsEnabled);
    /// None when a member is of the wrong kind.
    static std::shared_ptr<JsonSchema> ParseJSONData(const JsonValue& jsonData, bool isServerData);
    /// The local copy, or else the packed default.
    static Answer GetLocalJsonData();
    static Answer GetLocalUpdatedData();
    static Answer GetLocalDefaultData();
    static bool UpdateLocalUpdatedJson(const JsonValue& jsonData);
    static float GetLocalGameVariablesVersion();
    static void UpdateLocalGameVariablesVersion(float version);
    static int GetLocalCohortId();
    static void UpdateLocalCohortId(int cohortId);
    /// None until the first start has finished.
    static std::shared_ptr<JsonSchema>& jsonSchema();

    // Variables and data files (game_variable_api.cpp)

    static MaybeText GetVariableValue(const std::string& variableName);
    /// The default also stands in for an empty text.
    static std::string GetVariableValue(const std::string& variableName, const std::string& defaultValue);

    static MaybeText GetFileData(const std::string& fileName, bool isLocalFileEncrypted = false);
    /// A packed copy is given as it is packed, whatever the flag.
    static MaybeText GetFileData_Bytes(const std::string& fileName, bool isLocalFileEncrypted = false);
    static MaybeText GetFilePath(const std::string& fileName);
    static std::shared_ptr<CDNFileInfo> GetFileInfo(const std::string& fileName);
    static std::optional<FileList> GetAllFilesInfo();
    static std::optional<FileList> GetAllRequiredFilesInfo();
    /// Compares each listed file's digest with the stored one at once (see CDNFileInfo).
    static std::optional<FileList> ParseFilesDataFromJSON(const JsonValue& jsonData);
    /// The first half of that, which touches nothing of the run, so that it may be done beside the frames. None when
    /// the answer lists no files.
    static std::optional<std::vector<ListedFile>> ListFilesFromJSON(const JsonValue& jsonData);
    /// With debug logging on, writes out the list.
    static void LogFilesData(const FileList& files);
    static void InitializeMD5ForFile();
    static void DownloadNonRequiredFiles();
    static Routine IsAnyRequiredFileChangeOnServer(std::string gameId, std::string url,
                                                   GameBalancingPlugin::OnGameBalancingFilesQueryComplete callback,
                                                   bool isNewsFeedsEnabled);

    // The answer's news feeds (news_feed_list.cpp)

    /// In order of position. None when the answer has no list, or a position repeats.
    static std::optional<NewsFeedList> ParseNewsFeedsFromJSON(const JsonValue& jsonData);
    /// The same, a few items a frame, as the start builds them; `parsed` is set once the list is whole.
    static Routine ParseNewsFeedsInShares(JsonValue jsonData, std::shared_ptr<std::optional<NewsFeedList>> parsed);
    static void GetNewsFeedList(GameBalancingPlugin::OnNewsFeedDownload callback, bool shouldLoadImagesInMemory);
    static void DownloadNewsFeedImages(bool shouldLoadInMemory);
    static void DestroyNewsFeedListImages();
};

}  // namespace wick::plugins
