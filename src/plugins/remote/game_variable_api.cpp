/*
 * Serves variables and data files from the schema that a start installed, and turns an answer's
 * file list into records. Until a schema is there, variables and lists are none, though packed
 * files can still be read. Parsing has two halves: ListFilesFromJSON only reads the JSON and may
 * run on any thread, while building the CDNFileInfo records touches the store and the folder and
 * belongs on the main thread. InitializeMD5ForFile must come before a start builds its records,
 * since they compare themselves with the digests it stores. The query for changed files uses both
 * halves but installs no schema.
 */
#include "plugins/remote/game_variable_api.h"

#include "plugins/cipher/crypto_util.h"
#include "plugins/network/network_util.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/remote/cdn_file_info.h"
#include "plugins/remote/json_schema.h"
#include "plugins/root/off_frame.h"
#include "plugins/util/json_helper.h"

namespace wick::plugins {
namespace {

constexpr const char* kNotInitialized = "Game Variable API has been not Initialized";

using Reader = std::function<MaybeText(const std::string&)>;

// Any thread. The answer, when it is a map whose status is ok in any letter case.
std::optional<JsonValue> OpenIfOk(const MaybeText& envelope, const KeyPair& pair) {
    std::optional<JsonValue> answer =
        JsonHelper::DeserializeMap(IsEmpty(envelope) ? std::nullopt : CryptoUtil::DecryptData(*envelope, pair));
    // Stricter than a start, which takes an answer without a status as good.
    if (answer && EqualsIgnoreCase(Util::GetStringFromJson(*answer, "status"), "ok")) return answer;
    return std::nullopt;
}

std::shared_ptr<CDNFileInfo> FindListed(const std::string& fileName, const char* logEnding = "") {
    // This copies the pointers, not the records, and the one returned keeps its record alive even
    // if a later start replaces the schema. Names are matched exactly, and the first of two equal
    // ones wins. The logged position counts from 0, so the third record shows as 2.
    const FileList files = GameVariableAPI::GetAllFilesInfo().value_or(FileList());
    const auto found = std::ranges::find(files, fileName, &CDNFileInfo::name);
    if (found == files.end()) return nullptr;
    Logs::Log("Find File at {} Location in array{}", found - files.begin(), logEnding);
    return *found;
}

// Tries the downloaded copy, then the packed one. The folder is looked into only for a listed
// name, so a copy left there by a file no longer listed is not read.
MaybeText ReadDataFile(const std::string& fileName, const Reader& readDownloaded, const Reader& readPacked) {
    if (!Contains(fileName, ".")) {
        Log::Error("file extension is missing in {}", fileName);
        return std::nullopt;
    }
    const auto listed = FindListed(fileName, ", Will read data");
    MaybeText data = listed ? readDownloaded(listed->GenerateLocalPath()) : std::nullopt;
    // Empty counts as missing: a downloaded file of no bytes gives way to the packed one, and an
    // empty packed file ends as none.
    if (IsEmpty(data)) data = readPacked(fileName);
    if (!IsEmpty(data)) return data;
    if (GameVariableAPI::jsonSchema()) Logs::Log("Didn't Find File");
    Logs::Log(kNotInitialized);
    return std::nullopt;
}

}  // namespace

MaybeText GameVariableAPI::GetVariableValue(const std::string& variableName) {
    // Null only until the first start has finished; a start that could read nothing leaves an
    // empty schema here.
    if (jsonSchema()) return jsonSchema()->GetVariableValue(variableName);
    Logs::Log(kNotInitialized);
    return std::nullopt;
}

std::string GameVariableAPI::GetVariableValue(const std::string& variableName, const std::string& defaultValue) {
    return Util::ConvertStringTo(GetVariableValue(variableName), defaultValue);
}

MaybeText GameVariableAPI::GetFileData(const std::string& fileName, bool isLocalFileEncrypted) {
    // The same bound that decoding sets for an inflated file, so a copy that was unpacked and
    // stored can be read back.
    const auto readDownloaded = [](const std::string& path) { return Util::ReadFile(path, kLargestDataFileBytes); };
    return ReadDataFile(fileName, readDownloaded, [=](const std::string& name) {
        return JsonSchema::GetLocalFileData(name, isLocalFileEncrypted);
    });
}

MaybeText GameVariableAPI::GetFileData_Bytes(const std::string& fileName, bool /*isLocalFileEncrypted*/) {
    const auto readDownloaded = [](const std::string& path) {
        return Util::ReadFile_Bytes(path, kLargestDataFileBytes);
    };
    return ReadDataFile(fileName, readDownloaded, JsonSchema::GetLocalFileData_Byte);
}

MaybeText GameVariableAPI::GetFilePath(const std::string& fileName) {
    // The path is worked out from the name, not looked up, so while the file is still downloading
    // there may be nothing at it.
    if (const auto listed = GetFileInfo(fileName)) return listed->GenerateLocalPath();
    Logs::Log(jsonSchema() ? "Didn't Find File" : kNotInitialized);
    return std::nullopt;
}

std::shared_ptr<CDNFileInfo> GameVariableAPI::GetFileInfo(const std::string& fileName) {
    return FindListed(fileName);
}

std::optional<FileList> GameVariableAPI::GetAllFilesInfo() {
    // None either before the first start or when the answer gave no list. The required files
    // differ: once there is a schema they are a list, if perhaps an empty one.
    return jsonSchema() ? jsonSchema()->files : std::nullopt;
}

std::optional<FileList> GameVariableAPI::GetAllRequiredFilesInfo() {
    return jsonSchema() ? std::optional(jsonSchema()->requiredFiles) : std::nullopt;
}

std::optional<FileList> GameVariableAPI::ParseFilesDataFromJSON(const JsonValue& jsonData) {
    const std::optional<std::vector<ListedFile>> listed = ListFilesFromJSON(jsonData);
    if (!listed) return std::nullopt;
    FileList files;
    try {
        // The records must be owned by shared pointers, as DownloadFile_Bytes calls
        // shared_from_this.
        for (const ListedFile& file : *listed) files.push_back(std::make_shared<CDNFileInfo>(file));
    } catch (const std::exception& failure) {
        // One failing record drops the whole list, but those built before it have already stored
        // their digests and deleted outdated copies. The next start finds those copies missing and
        // fetches them again.
        Log::Fault(fmt::format("a listed data file: {}", failure.what()));
        return std::nullopt;
    }
    LogFilesData(files);
    return files;
}

std::optional<std::vector<ListedFile>> GameVariableAPI::ListFilesFromJSON(const JsonValue& jsonData) {
    const JsonValue& records = jsonData[JsonSchema::KEY_FILES];
    // One record that is no object makes the whole list none, whereas a name that is not allowed
    // costs only its own record: of three records with one such name, two are returned. An empty
    // array gives an empty list, not none.
    if (!records.IsArray() || !std::ranges::all_of(records.AsArray(), &JsonValue::IsObject)) {
        Logs::Log("No Files Present in Json Response from server");
        return std::nullopt;
    }
    std::vector<ListedFile> files;
    files.reserve(records.AsArray().size());
    for (const JsonValue& record : records.AsArray()) {
        // The name becomes a path that is deleted, written and read.
        if (StaysInsideFolder(Util::GetStringFromJson(record, CDNFileInfo::KEY_FILE_NAME))) {
            files.emplace_back(record);
        } else {
            Log::Warning("Leaving out a data file whose name is not allowed: {}", record.Dump());
        }
    }
    return files;
}

void GameVariableAPI::LogFilesData(const FileList& files) {
    if (!Logs::DebugLogEnabled()) return;  // a list of thousands is long to write out
    std::string listing;
    // The records are built by now and have stored any new digest, so the local one shown matches
    // the server's; Should Download tells which files had differed or were missing.
    for (const auto& file : files) {
        listing += fmt::format(
            "File Name:{}, CDN Url:{}, Server MD5:{}, Local MD5:{}, Should Download: {}\n"
            ", IsRequiredOnLaunch: {}\n, IsCompressed: {}\n",
            file->name, file->cdnUrl, file->md5, file->GetLocalMD5(), ToText(file->shouldDownloadFile),
            ToText(file->isRequiredOnLaunch), ToText(file->isCompressed));
    }
    Logs::Log("CDN Files Data:{}", listing);
}

void GameVariableAPI::InitializeMD5ForFile() {
    // Read whatever the version, which also leaves the packed answer in the run's state for a
    // start that has to fall back on it.
    const Answer packed = GetLocalDefaultData();
    if (!GameBalancingPlugin::IsBuildVersionChanged()) {
        Logs::Log("Version Not Changed, No Need to reset MD5 of files");
        return;
    }
    Logs::Log("Version Changed, Resetting all MD5 of files from default file");
    // Held by value, because the temporary that value_or gives is gone after this line and a
    // reference into it would dangle.
    const JsonValue files = packed.value_or(JsonValue())[JsonSchema::KEY_FILES];
    if (!files.IsArray() || files.AsArray().empty()) {
        Logs::Log(packed ? "No Files Present in Default Json file" : "Error in getting Default VK Game Balancing Data");
        return;
    }
    for (const JsonValue& file : files.AsArray()) {
        const std::string name = Util::GetStringFromJson(file, CDNFileInfo::KEY_FILE_NAME);
        // The same key that CDNFileInfo::GetLocalMD5 reads: levels.json is stored under
        // levels.json_local_md5. Digests of files that the pack does not list are left as they
        // are.
        VKPlayerPref::SetString(name + CDNFileInfo::KEY_LOCAL_MD5,
                                Util::GetStringFromJson(file, CDNFileInfo::KEY_FILE_MD5));
        Logs::Log("Default MD5 set for: {}", name);
    }
}

void GameVariableAPI::DownloadNonRequiredFiles() {
    Logs::Log("DownloadNonRequiredFiles()->>Calling Non Required Files Download Function");
    // Announce comes here once the last required file is in.
    if (!jsonSchema()) return;
    Logs::Log("DownloadNonRequiredFiles()->>ListSize: {}", jsonSchema()->nonRequiredFiles.size());
    JsonSchema::StartFilesDownload(jsonSchema()->nonRequiredFiles);
}

// The texts and the callback are taken by value, since the routine goes on after its caller has
// returned and references could dangle across a co_await.
Routine GameVariableAPI::IsAnyRequiredFileChangeOnServer(
    std::string gameId, std::string url, GameBalancingPlugin::OnGameBalancingFilesQueryComplete callback,
    bool isNewsFeedsEnabled) {
    // Stays empty when offline, when the request fails, or when the answer is refused or lists no
    // files; the callback then still comes, with false.
    FileList files;
    if (Util::IsNetworkAvailable()) {
        // The added text begins with a question mark, so the url must not bring a query of its
        // own.
        url += GetDataToSendToServer(gameId, isNewsFeedsEnabled);
        Logs::Log(url);
        net::Response response;
        co_await Fetch({.url = url}, response);
        Logs::Log("IsAnyRequiredFileChangeOnServer()->>isError: {}, ErrorString: {}", ToText(response.Failed()),
                  response.error);
        // A long answer takes long enough to decipher and parse to be felt, so that is done beside the frames. Building
        // the records moves the stored digests, and deletes the copies that are outdated, so it is done here.
        auto opened = OffFrame::Start<std::optional<JsonValue>>(
            [body = std::make_shared<const MaybeText>(BodyOf(response)), pair = CryptoUtil::LibraryPair()] {
                return OpenIfOk(*body, pair);
            });
        co_await opened.Finished();
        // Two layers: the outer is none when the job failed, the inner when the answer could not
        // be read or its status was not ok.
        if (const auto& answer = opened.Outcome(); answer && *answer) {
            // These records serve this check alone and nothing is downloaded here. A changed file
            // has its new digest stored and its old copy deleted, so the next start finds it
            // missing and fetches it.
            files = ParseFilesDataFromJSON(**answer).value_or(files);
        }
    }
    // Optional files do not count: with one changed optional file and two unchanged required ones
    // the result is false. A required file whose copy is missing counts as changed.
    const bool changed = std::ranges::any_of(
        files, [](const auto& file) { return file->isRequiredOnLaunch && file->isFileChangedOnServer; });
    Log::Info(
        "GameBalancingPlugin.IsAnyRequiredFileChangeOnServer()->>Returning Result: {}, filesCount: {}, Callback: {}",
        ToText(changed), files.size(), callback ? "Not Null" : "Null");
    if (callback) callback(changed);
}

}  // namespace wick::plugins
