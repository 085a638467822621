#include "plugins/remote/cdn_file_info.h"

#include <chrono>

#include "plugins/cipher/crypto_util.h"
#include "plugins/network/network_util.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/remote/game_balancing_plugin.h"
#include "plugins/root/off_frame.h"

namespace wick::plugins {

ListedFile::ListedFile(const JsonValue& record)
    : name(Util::GetStringFromJson(record, CDNFileInfo::KEY_FILE_NAME)),
      cdnUrl(Util::GetStringFromJson(record, CDNFileInfo::KEY_FILE_CDN_URL)),
      md5(Util::GetStringFromJson(record, CDNFileInfo::KEY_FILE_MD5)),
      isEncrypted(Util::JsonMemberIs(record, CDNFileInfo::KEY_IS_ENCRYPTED, "yes")),
      isRequiredOnLaunch(Util::JsonMemberIs(record, CDNFileInfo::KEY_IS_REQUIRED_ON_LAUNCH, "1")),
      isCompressed(Util::JsonMemberIs(record, CDNFileInfo::KEY_IS_COMPRESSED, "yes")) {}

CDNFileInfo::CDNFileInfo(const ListedFile& listed)
    : name(listed.name),
      cdnUrl(listed.cdnUrl),
      md5(listed.md5),
      isEncrypted(listed.isEncrypted),
      isRequiredOnLaunch(listed.isRequiredOnLaunch),
      isCompressed(listed.isCompressed) {
    UpdateFileInfo();
}

namespace {

struct Encoding {
    std::string name;
    bool isEncrypted, isCompressed;
    KeyPair pair;
};

// Off the frame: it may take a while, and it touches nothing of the run.
std::string Decode(const Encoding& encoding, std::string body) {
    const auto start = std::chrono::steady_clock::now();  // true time: the game's clock is the main thread's
    const auto logStep = [&](const char* step) {
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        Logs::Log("{} File, Name: {}, Size: {}, Time Taken (Millis): {}", step, encoding.name, body.size(),
                  took.count());
    };
    if (encoding.isEncrypted || encoding.isCompressed) body = codec::FromBase64(body);
    if (encoding.isEncrypted) {
        body = codec::DecryptAesCbc(body, encoding.pair);
        logStep("isEncrypted True, decrypt");
    }
    if (encoding.isCompressed) {
        // A copy that could not be read back would count as stored, and stand in for the packed one as nothing.
        body = codec::Inflate(body, kLargestDataFileBytes);
        logStep("isCompressed True, decompressed");
    }
    return body;
}

}  // namespace

void CDNFileInfo::UpdateFileInfo() {
    if (md5 != GetLocalMD5()) {
        UpdateLocalMD5(md5);
        DeleteCDNFile();
        Logs::Log("Md5 changed, Will download file: {}", name);
        shouldDownloadFile = true;
    } else if (!Util::IsFileExist(GenerateLocalPath())) {
        Logs::Log("File is not present, Will download file: {}", name);
        shouldDownloadFile = true;
    } else {
        isFileDownloaded = true;
    }
    isFileChangedOnServer = shouldDownloadFile;
}

Routine CDNFileInfo::DownloadFile_Bytes() {
    const auto keepAlive = shared_from_this();
    Logs::Log("Downloading file: Url:{}, Path: {}", cdnUrl, GenerateLocalPath());
    net::Response response;
    co_await Fetch(DataFileRequest(cdnUrl), response);
    Logs::Log("Is File Download from server: {}", ToText(!response.Failed()));
    Logs::Log(response.Failed() ? "Error: " + response.error : "File will be write to disk");
    if (response.Failed()) co_return Fail();

    // The synced write takes as long as decoding may, and a long list brings many in a frame, so both are done
    // beside the frames.
    const Encoding encoding{name, isEncrypted, isCompressed, CryptoUtil::LibraryPair()};
    auto kept = OffFrame::Start<bool>(
        [encoding, path = GenerateLocalPath(), body = std::make_shared<std::string>(std::move(response.body))] {
            return Util::WriteFile_Bytes(path, Decode(encoding, std::move(*body)));
        });
    co_await kept.Finished();
    // The copy stays missing under the listed digest, so the next start fetches it again: what failed may have been
    // a passing fault, a captive portal's page or a proxy that cut it short. Decoding is bounded and beside the
    // frames, so trying again costs a start little.
    if (!kept.Outcome()) {
        Logs::Log("Could not decode file: {}, {}", name, kept.Failure());
        co_return;
    }
    isFileDownloaded = *kept.Outcome();
    if (!isFileDownloaded) co_return Fail();
    Logs::Log("File Downloaded Successfully");
    try {
        Announce();
    } catch (const std::exception& failure) {
        Logs::LogException(failure);
    }
}

void CDNFileInfo::Fail() const {
    Logs::Log("MD5 reset to 0, because file was not downloaded successfully");
    UpdateLocalMD5("0");
}

void CDNFileInfo::Announce() const {
    GameBalancingPlugin::OnFileDownloadComplete()(name);
    if (!isRequiredOnLaunch || !GameBalancingPlugin::RefreshAllRequiredFilesDownload()) return;
    GameBalancingPlugin::DownloadNonRequiredFiles();
    const Event<>& complete = GameBalancingPlugin::OnAllRequiredFilesDownloadComplete();
    if (complete.Empty()) Logs::Log("GameBalancingPlugin->>OnAllRequiredFilesDownloadComplete is null, so not calling");
    complete();
}

// Within a data file's bound, as the staged copy stands for one.
bool CDNFileInfo::CopyFileFromTempLocation() const {
    const MaybeText staged = Util::ReadFile(GenerateTempPath(), kLargestDataFileBytes);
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
