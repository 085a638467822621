#pragma once

#include "plugins/util/util.h"

namespace wick::plugins::newsfeed {

/// One promotional feed of the news-feed service. Its pictures are cached by address, and fetched only once.
struct NewsFeed {
    /// Those of its pictures that it has, in the order they are fetched. Any thread.
    std::vector<std::string> ImageUrls() const;
    /// At most this many of the feeds' pictures are asked for at once, and the rest wait their turn in the service.
    /// A fetch takes a frame at the least, so this is also the most that a frame can see answered.
    static constexpr std::size_t kPicturesAtOnce = 16;

    void DownloadImages() const { DownloadImages(ImageUrls()); }
    /// Each picture is fetched in its turn with those of every other feed, in the order asked (news_feed_pictures.cpp).
    /// One that is asked for again before its turn has come and gone waits only once.
    static void DownloadImages(std::vector<std::string> urls);
    /// At once. A picture that was refused is not asked for again in the run.
    static Routine DownloadImage(std::string url);
    void DeleteImages() const;
    static std::string GetFilePath(const std::string& url);

    static bool IsImageDownloaded(const MaybeText& url) { return url && Util::IsFileExist(GetFilePath(*url)); }
    bool IsThumbnailImageDownloaded() const { return IsImageDownloaded(urlThumbnail); }
    bool IsBannerImageDownloaded() const { return IsImageDownloaded(urlBanner); }
    bool IsPreviewImageDownloaded() const { return IsImageDownloaded(urlPreview); }

    /// A new texture from the cached file; none when there is no file.
    static TexturePtr GetImage(const MaybeText& url) {
        return Util::LoadTextureFromFile(GetFilePath(url.value_or("")));
    }
    TexturePtr GetThumbnailImage() const { return GetImage(urlThumbnail); }
    TexturePtr GetBannerImage() const { return GetImage(urlBanner); }
    TexturePtr GetPreviewImage() const { return GetImage(urlPreview); }

    /// Here, and in the service's own list and its file.
    void SetCanShowFlag(bool value);
    void SetIsNewFlag(bool value);

    int feedId = 0;
    int position = 0;
    MaybeText feedVersion, feedName, urlThumbnail, urlBanner, urlPreview, callOfAction, language;
    bool isExternalURL = false, isNew = false;
    bool isConditional = false;  // its pictures wait until somebody asks for them
    bool isDeleted = false, isChangedOnServer = false;
    bool canShow = true;

    RECORD_FIELDS(feedId, position, feedVersion, feedName, urlThumbnail, urlBanner, urlPreview, callOfAction, language,
                  isExternalURL, isNew, isConditional, isDeleted, isChangedOnServer, canShow)
};

}  // namespace wick::plugins::newsfeed
