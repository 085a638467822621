#include "plugins/remote/cdn_file_info.h"

#include <chrono>

#include "plugins/cipher/crypto_util.h"
#include "plugins/network/network_util.h"
#include "plugins/network/timer.h"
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

constexpr const char* KEY_FAILED_MD5 = "_failed_md5";
constexpr const char* KEY_FAILED_AT = "_failed_md5_at";  // UTC milliseconds, by the trusted clock

// A copy that fails may be the file's own fault, or a passing one's: a captive portal's page, or a proxy that cut
// it short. So a failed digest is left alone for a day, and then tried again.
constexpr std::int64_t kFailureMarkMillis = std::int64_t{24} * 60 * 60 * 1000;

// A mark with no time, or one from the future by the clock, has lapsed.
bool IsMarkedFailed(const std::string& name, const std::string& md5) {
    if (md5.empty() || md5 != VKPlayerPref::GetString(name + KEY_FAILED_MD5)) return false;
    const std::int64_t age = VKTimer::Instance().CurrentMilliSeconds() - VKPlayerPref::GetLong(name + KEY_FAILED_AT);
    return age >= 0 && age < kFailureMarkMillis;
}

void MarkFailed(const std::string& name, const std::string& md5) {
    VKPlayerPref::SetString(name + KEY_FAILED_MD5, md5);
    VKPlayerPref::SetLong(name + KEY_FAILED_AT, VKTimer::Instance().CurrentMilliSeconds());
}

void Unmark(const std::string& name) {
    VKPlayerPref::DeleteKey(name + KEY_FAILED_MD5);
    VKPlayerPref::DeleteKey(name + KEY_FAILED_AT);
}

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

// A copy that could not be decoded under the listed digest would most likely fail again just the same, so it is not
// fetched again until the digest changes, or a day has passed.
void CDNFileInfo::UpdateFileInfo() {
    if (IsMarkedFailed(name, md5)) {
        Logs::Log("File could not be decoded under this digest before, Will not download file: {}", name);
    } else if (md5 != GetLocalMD5()) {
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
    if (!kept.Outcome()) {
        Logs::Log("Could not decode file: {}, {}", name, kept.Failure());
        MarkFailed(name, md5);
        co_return;
    }
    isFileDownloaded = *kept.Outcome();
    if (!isFileDownloaded) co_return Fail();
    Logs::Log("File Downloaded Successfully");
    Unmark(name);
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
