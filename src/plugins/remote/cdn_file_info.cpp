#include "plugins/remote/cdn_file_info.h"

#include "plugins/cipher/crypto_util.h"
#include "plugins/network/network_util.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/remote/game_balancing_plugin.h"

namespace wick::plugins {

CDNFileInfo::CDNFileInfo(const JsonValue& record)
    : name(Util::GetStringFromJson(record, KEY_FILE_NAME)),
      cdnUrl(Util::GetStringFromJson(record, KEY_FILE_CDN_URL)),
      md5(Util::GetStringFromJson(record, KEY_FILE_MD5)),
      isEncrypted(Util::JsonMemberIs(record, KEY_IS_ENCRYPTED, "yes")),
      isRequiredOnLaunch(Util::JsonMemberIs(record, KEY_IS_REQUIRED_ON_LAUNCH, "1")),
      isCompressed(Util::JsonMemberIs(record, KEY_IS_COMPRESSED, "yes")) {
    UpdateFileInfo();
}

void CDNFileInfo::UpdateFileInfo() {
    if (md5 != GetLocalMD5()) {
        UpdateLocalMD5(md5);
        DeleteCDNFile();
        Logs::Log("Md5 changed, Will download file: {}", name);
    } else if (!Util::IsFileExist(GenerateLocalPath())) {
        Logs::Log("File is not present, Will download file: {}", name);
    } else {
        isFileDownloaded = true;
    }
    isFileChangedOnServer = shouldDownloadFile = !isFileDownloaded;
}

Routine CDNFileInfo::DownloadFile_Bytes() {
    const auto keepAlive = shared_from_this();
    Logs::Log("Downloading file: Url:{}, Path: {}", cdnUrl, GenerateLocalPath());
    net::Response response;
    co_await Fetch(DataFileRequest(cdnUrl), response);
    Logs::Log("Is File Download from server: {}", ToText(!response.Failed()));
    Logs::Log(response.Failed() ? "Error: " + response.error : "File will be write to disk");
    try {
        isFileDownloaded = !response.Failed() && Util::WriteFile_Bytes(GenerateLocalPath(), Decode(response.body));
        if (isFileDownloaded) {
            Logs::Log("File Downloaded Successfully");
            Announce();
        } else {
            Logs::Log("MD5 reset to 0, because file was not downloaded successfully");
            UpdateLocalMD5("0");
        }
    } catch (const std::exception& failure) {
        Logs::LogException(failure);  // a copy that is missing is fetched again at the next start
    }
}

std::string CDNFileInfo::Decode(std::string body) const {
    const Stopwatch stopwatch;
    const auto logStep = [&](const char* step) {
        Logs::Log("{} File, Name: {}, Size: {}, Time Taken (Millis): {}", step, name, body.size(),
                  stopwatch.ElapsedMillis());
    };
    if (isEncrypted || isCompressed) body = codec::FromBase64(body);
    if (isEncrypted) {
        body = codec::DecryptAesCbc(body, CryptoUtil::LibraryPair());
        logStep("isEncrypted True, decrypt");
    }
    if (isCompressed) {
        body = codec::Inflate(body);
        logStep("isCompressed True, decompressed");
    }
    return body;
}

void CDNFileInfo::Announce() const {
    GameBalancingPlugin::OnFileDownloadComplete()(name);
    if (!isRequiredOnLaunch || !GameBalancingPlugin::RefreshAllRequiredFilesDownload()) return;
    GameBalancingPlugin::DownloadNonRequiredFiles();
    const Event<>& complete = GameBalancingPlugin::OnAllRequiredFilesDownloadComplete();
    if (complete.Empty()) Logs::Log("GameBalancingPlugin->>OnAllRequiredFilesDownloadComplete is null, so not calling");
    complete();
}

bool CDNFileInfo::CopyFileFromTempLocation() const {
    const MaybeText staged = Util::ReadFile(GenerateTempPath());
    return staged && Util::WriteFile(GenerateLocalPath(), *staged, false);
}

void CDNFileInfo::DeleteCDNFile() const {
    Util::DeleteFile(GenerateLocalPath());
    Logs::Log("GameBalancingPlugin.DeleteCDNFile()->>FileDeleted: {}", name);
}

std::string CDNFileInfo::GetLocalMD5() const {
    return VKPlayerPref::GetString(name + KEY_LOCAL_MD5);
}

void CDNFileInfo::UpdateLocalMD5(const std::string& digest) const {
    VKPlayerPref::SetString(name + KEY_LOCAL_MD5, digest);
}

std::string CDNFileInfo::GetLocalPath() const {
    return VKPlayerPref::GetString(name + KEY_LOCAL_PATH);
}

std::string CDNFileInfo::ToString() const {
    return fmt::format(
        "name: {}, cdnUrl: {}, md5: {}, shouldDownloadFile: {}, isEncrypted: {}, isCompressed: {}, "
        "isRequiredOnLaunch: {}, isFileDownloaded: {}, isFileChangedOnServer: {}",
        name, cdnUrl, md5, ToText(shouldDownloadFile), ToText(isEncrypted), ToText(isCompressed),
        ToText(isRequiredOnLaunch), ToText(isFileDownloaded), ToText(isFileChangedOnServer));
}

}  // namespace wick::plugins
