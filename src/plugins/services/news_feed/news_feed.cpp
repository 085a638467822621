/*
 * Maps a feed's picture addresses to cached files named by their MD5 digest, and passes changes of
 * its flags on to the manager's list.
 */
#include "plugins/services/news_feed/news_feed.h"

#include "plugins/services/news_feed/news_feed_manager.h"

namespace wick::plugins::newsfeed {

std::vector<std::string> NewsFeed::ImageUrls() const {
    std::vector<std::string> urls;
    for (const MaybeText& url : {urlBanner, urlPreview, urlThumbnail}) {
        if (!IsEmpty(url)) urls.push_back(*url);
    }
    return urls;
}

void NewsFeed::DeleteImages() const {
    for (const MaybeText& url : {urlBanner, urlPreview, urlThumbnail}) {
        if (!IsEmpty(url)) Util::DeleteFile(GetFilePath(*url));
    }
}

std::string NewsFeed::GetFilePath(const std::string& url) {
    const MaybeText digest = Util::GenerateMD5FromString(url);
    // Without a digest the path is empty, not the folder itself.
    return digest ? NewsFeedManager::GetNewsFeedFolderPath() + *digest : "";
}

void NewsFeed::SetCanShowFlag(bool value) {
    canShow = value;
    // Matched by id, since this feed may be a copy of the one in the list.
    NewsFeedManager::StoreFlag(feedId, &NewsFeed::canShow, value);
}

void NewsFeed::SetIsNewFlag(bool value) {
    isNew = value;
    NewsFeedManager::StoreFlag(feedId, &NewsFeed::isNew, value);
}

}  // namespace wick::plugins::newsfeed
