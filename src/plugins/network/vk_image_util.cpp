/*
 * Keeps downloaded pictures as files named by the MD5 of their address, with an index from entity
 * tag to address beside them. The file's presence alone decides whether a picture is cached:
 * downloads report no result, and their callers look at the disk afterwards. The index serves only
 * the tag check in IsFileChangedOnServer. Loading and batch downloads share one download routine,
 * which skips addresses already on disk.
 */
#include "plugins/network/vk_image_util.h"

#include "plugins/network/network_util.h"
#include "plugins/prefs/vk_pref.h"
#include "plugins/root/plugins_manager.h"
#include "plugins/root/vk_host_manager.h"

namespace wick::plugins {
namespace {

constexpr int kDefaultDaysKept = 15;
constexpr std::int64_t kMillisPerDay = 86'400'000;

std::string CacheFolder() {
    return VKHostManager::appPersistentPath() + "/GameImages/";
}

// Ages count in whole days, so a picture goes only once the day after the last kept one is over.
void DeleteOldImages() {
    const int asked = PluginsManager::GetVariableValue<int>("VK_IMAGE_DAYS_DIFF_TO_DELETE");
    const std::int64_t days = asked > 0 ? asked : kDefaultDaysKept;
    // With the default of 15 days this is 16 * 86,400,000 - 1 = 1,382,399,999 ms. The 64-bit
    // `days` keeps the product from overflowing an int.
    Util::DeleteFilesUnreadFor(CacheFolder(), (days + 1) * kMillisPerDay - 1);
}

// From entity tag to address. Opening it is the moment of the run's one purge.
struct Index {
    VKPref entries{Util::CombinePersistancePath("ImageDownloadedCache.json")};

    // Runs at the first use of the index, which is the first picture saved or the first tag looked
    // up, not at start-up.
    Index() { DeleteOldImages(); }
};

void UpdateFileInfoInPref(const std::string& url, const net::Response& response) {
    std::string key = response.headers.contains("ETag") ? response.headers.at("ETag") : "";
    if (key.empty()) {
        Logs::Log("VKImageUtil.UpdateFileInfoInPref()->>Etag is null for Url: {}", url);
        // The time stands in for a missing tag, so that the address is still recorded and can be
        // found by value.
        key = ToText(Util::LocalMillisNow());
    }
    PerRun<Index>().entries.SetString(key, url);
}

void SaveImageToDisk(const std::string& url, const net::Response& response) {
    const std::string path = VKImageUtil::GetImagePath(url).value_or("");
    if (response.body.empty()) {
        Logs::Log("VKImageUtil.SaveImageToDisk()->>bytes are null or empty, filePath={}", path);
    } else if (Util::IsPictureWithinBounds(response.body, url) && Util::WriteFile_Bytes(path, response.body)) {
        // Reached only after the write succeeded, so a picture that was rejected or not written
        // gets no entry. It also stays absent from the disk, and the next request for it downloads
        // again.
        UpdateFileInfoInPref(url, response);
    }
}

Routine DownloadUnlessCached(std::string url, std::string logPrefix) {
    if (VKImageUtil::IsImageDownloaded(url)) co_return;
    Logs::Log("{}Didnot find image in Cache, Now Downloading, Url: {}", logPrefix, url);
    net::Response response;
    // Fetch fills `response` by reference; it is a local of this routine, so it lasts through the
    // wait.
    co_await Fetch(PictureRequest(url), response);
    if (!response.Failed() && response.status == 200) {
        SaveImageToDisk(url, response);
    } else {
        Logs::Log("{}Error in downloading file, Error: {}StatusCode: {}", logPrefix,
                  response.Failed() ? response.error : "null", response.status);
    }
}

Routine LoadImage(std::string url, std::function<void(const TexturePtr&)> callback) {
    co_await DownloadUnlessCached(url, "VKImageUtil.GetImageFromUrl_Coroutine()->>");
    // Runs after a failed download too, so the callback then gets whatever the loader makes of a
    // file that is not there.
    if (callback) callback(VKImageUtil::GetImageFromUrl(url, false, true));
}

}  // namespace

MaybeText VKImageUtil::GetImagePath(const std::string& url) {
    if (url.empty()) {
        Logs::Log("VKImageUtil.GetImagePath()->>Image url is null or empty");
        return std::nullopt;
    }
    std::string path = CacheFolder() + Util::GenerateMD5FromString(url).value_or("");
    Logs::Log("Returning FilePath for {}, Path:{}", url, path);
    return path;
}

bool VKImageUtil::IsImageDownloaded(const std::string& url) {
    return Util::IsFileExist(GetImagePath(url).value_or(""));
}

void VKImageUtil::DeleteImage(const std::string& url) {
    if (url.empty() || !IsImageDownloaded(url)) return;
    // The dereference holds because the address was found not to be empty above. Only the file
    // goes; its index entry stays.
    const bool deleted = Util::DeleteFile(*GetImagePath(url));
    Logs::Log("VKImageUtil.DeleteImage->>IsFileDeleted for url: {}, result: {}", url, ToText(deleted));
}

void VKImageUtil::GetImageFromUrl(const std::string& url, std::function<void(const TexturePtr&)> callback) {
    VKHostManager::Run(LoadImage(url, std::move(callback)));
}

TexturePtr VKImageUtil::GetImageFromUrl(const std::string& url, bool highQuality, bool shouldCompress) {
    return Util::LoadTextureFromFile(GetImagePath(url).value_or(""), highQuality, shouldCompress);
}

void VKImageUtil::DownloadImagesFromUrl(std::vector<std::string> urls, OnDownloaded callback) {
    VKHostManager::Run(DownloadImagesFromUrlRoutine(std::move(urls), std::move(callback)));
}

Routine VKImageUtil::DownloadImagesFromUrlRoutine(std::vector<std::string> urls, OnDownloaded callback) {
    int count = 0;
    for (const std::string& url : urls) {
        co_await DownloadUnlessCached(url, "VKImageUtil.DownloadImagesFromUrl_Coroutine()->>");
        // Counts what is on disk, however it got there: of three addresses, one cached before, one
        // downloaded now and one failed, the count is 2. An address listed twice counts twice.
        if (IsImageDownloaded(url)) ++count;
    }
    if (callback) callback(count);
}

bool VKImageUtil::IsFileChangedOnServer(const std::string& url, const net::Response& request) {
    if (request.Failed()) return false;
    const auto received = request.headers.find("ETag");
    if (received == request.headers.end() || received->second.empty()) {
        Logs::Log("VKImageUtils.IsFileChangedOnServer()->>Problem in reading Etag from ResponseHeader");
        return false;
    }
    const std::string tag = NetworkUtil::GetServerETag(request);
    Logs::Log("Server Etag: {}", tag);
    const VKPref& index = PerRun<Index>().entries;
    const auto namesUrl = [&](const auto& entry) { return PrefAsText(entry.second) == url; };
    // True means that the index knows the picture. Entries are saved under the header's raw text,
    // while `tag` keeps only letters and digits, so both forms are tried: "ab-12" in quotes is
    // stored with its quotes and dash, but its tag is ab12. A header without letters or digits
    // leaves the tag empty, and the address is searched for among the values instead.
    const bool known = tag.empty() ? std::ranges::any_of(index.GetDictionary(), namesUrl)
                                   : index.HasKey(tag) || index.HasKey(received->second);
    Logs::Log("IsEtag Changed: {}", ToText(known));
    return known;
}

}  // namespace wick::plugins
