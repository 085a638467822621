#include "plugins/remote/json_schema.h"

#include "plugins/cipher/crypto_util.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/remote/cdn_file_info.h"
#include "plugins/remote/news_feed.h"
#include "plugins/root/frame_share.h"
#include "plugins/root/vk_host_manager.h"

namespace wick::plugins {
namespace {

constexpr const char* folderDefaultCDNFilesPath = "VarnockGamesData/game_variable_api_files/cdn_files/";

const char* folderLocalCDNFilesPath() {
    switch (DeviceInfoManager::GetPlatform()) {
        case Plateform::None:
        case Plateform::Android: return "VarnockGamesData/game_variable_api_files/cdn_files_android/";
        case Plateform::IOS: return "VarnockGamesData/game_variable_api_files/cdn_files_ios/";
        case Plateform::Amazon: return "VarnockGamesData/game_variable_api_files/cdn_files_amazon/";
        default: return "";
    }
}

MaybeText ReadPacked(const std::string& fileName, MaybeText (*read)(const std::string&)) {
    if (MaybeText own = read(folderLocalCDNFilesPath() + fileName); !IsEmpty(own)) return own;
    Logs::Log("Didn't Find File in Plateform Specific Folder");
    return read(folderDefaultCDNFilesPath + fileName);
}

// Each start of a transfer asks the pool and wakes it, so thousands at once would hold a frame up: they start in the
// frames' shares, in the list's order.
Routine StartInShares(FileList files) {
    for (const auto& file : files) {
        if (!file->shouldDownloadFile) continue;
        if (FrameShare::IsSpent()) co_await NextFrame();
        VKHostManager::Run(file->DownloadFile_Bytes());
    }
}

}  // namespace

JsonSchema::JsonSchema() {
    Util::CreateDirectory(NewsFeed::ImagesFolder());
}

MaybeText JsonSchema::GetVariableValue(const std::string& variableName) const {
    return Util::GetValueFromDictonary(gameVariables, variableName);
}

void JsonSchema::DownloadFiles() const {
    if (!files) return;
    const bool requiredAreIn = requiredFiles.empty() || GameBalancingPlugin::IsAllRequiredFilesDownloadComplete();
    StartFilesDownload(requiredAreIn ? nonRequiredFiles : requiredFiles);
}

void JsonSchema::StartFilesDownload(const FileList& fileList) {
    VKHostManager::Run(StartInShares(fileList));
}

MaybeText JsonSchema::GetLocalFileData(const std::string& fileName, bool isLocalFileEncrypted) {
    MaybeText text = ReadPacked(fileName, Util::ReadFileFromResourceFolder);
    return isLocalFileEncrypted ? CryptoUtil::DecryptData(text) : text;
}

MaybeText JsonSchema::GetLocalFileData_Byte(const std::string& fileName) {
    return ReadPacked(fileName, Util::ReadFileFromResourceFolder_Bytes);
}

}  // namespace wick::plugins
