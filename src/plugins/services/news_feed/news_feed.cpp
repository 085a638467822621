#include "plugins/services/news_feed/news_feed.h"

#include "plugins/network/network_util.h"
#include "plugins/network/picture_refusals.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/services/news_feed/news_feed_manager.h"

namespace wick::plugins::newsfeed {

std::vector<std::string> NewsFeed::ImageUrls() const {
    std::vector<std::string> urls;
    for (const MaybeText& url : {urlBanner, urlPreview, urlThumbnail}) {
        if (!IsEmpty(url)) urls.push_back(*url);
    }
    return urls;
}

void NewsFeed::DownloadImages() const {
    for (std::string& url : ImageUrls()) VKHostManager::Run(DownloadImage(std::move(url)));
}

void NewsFeed::DeleteImages() const {
    for (const MaybeText& url : {urlBanner, urlPreview, urlThumbnail}) {
        if (!IsEmpty(url)) Util::DeleteFile(GetFilePath(*url));
    }
}

Routine NewsFeed::DownloadImage(std::string url) {
    constexpr const char* kLog = "NewsFeed.DownloadImage()->>";
    const std::string path = GetFilePath(url);
    Logs::Log("{}FilePath: {}", kLog, path);
    if (Util::IsFileExist(path)) {
        Logs::Log("{}File Already Exist, will not downlaod file", kLog);
        co_return;
    }
    if (PictureRefusals::IsRefused(url)) co_return;
    net::Response response;
    co_await Fetch(PictureRequest(url), response);
    if (response.Failed()) Logs::Log("{}Error in downloading file, Error: {}", kLog, response.error);
    if (PictureRefusals::Refuses(url, response) || response.Failed()) co_return;
    const bool saved = Util::WriteFile_Bytes(path, response.body);
    Logs::Log("{}FileSaved for Url: {}, result: {}", kLog, url, ToText(saved));
}

std::string NewsFeed::GetFilePath(const std::string& url) {
    const MaybeText digest = Util::GenerateMD5FromString(url);
    return digest ? NewsFeedManager::GetNewsFeedFolderPath() + *digest : "";
}

void NewsFeed::SetCanShowFlag(bool value) {
    canShow = value;
    NewsFeedManager::StoreFlag(feedId, &NewsFeed::canShow, value);
}

void NewsFeed::SetIsNewFlag(bool value) {
    isNew = value;
    NewsFeedManager::StoreFlag(feedId, &NewsFeed::isNew, value);
}

}  // namespace wick::plugins::newsfeed
