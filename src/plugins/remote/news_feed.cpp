#include "plugins/remote/news_feed.h"

#include "plugins/network/network_util.h"
#include "plugins/network/picture_refusals.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/root/off_frame.h"
#include "plugins/root/vk_host_manager.h"

namespace wick::plugins {
namespace {

constexpr const char* KEY_FEED_ID = "feedId";
constexpr const char* KEY_FEED_VERSION = "feedVersion";
constexpr const char* KEY_FEED_NAME = "feedName";
constexpr const char* KEY_FEED_POSITION = "position";
constexpr const char* KEY_URL_THUMBNAIL = "urlThumbnail";
constexpr const char* KEY_URL_BANNER = "urlBanner";
constexpr const char* KEY_URL_PREVIEW = "urlPreview";
constexpr const char* KEY_LANGUAGE = "language";
constexpr const char* KEY_IS_EXTERNAL_URL = "isExternalURL";
constexpr const char* KEY_CALL_OF_ACTION = "callOfAction";
constexpr const char* KEY_IS_NEWS_FEED_NEW = "isNew";

constexpr const char* kIsNewSuffix = "_isNew";
constexpr const char* kCanShowSuffix = "_canShow";

// -1 when the member is absent, and 0 when it is no number.
template <class Number>
Number NumberIn(const JsonValue& record, const char* key) {
    return ParseNumber<Number>(Util::GetStringFromJson(record, key, "-1")).value_or(0);
}

// The language names a folder, so one that would lead out of it is taken as no language.
std::string LanguageIn(const JsonValue& record) {
    const std::string language = Util::GetStringFromJson(record, KEY_LANGUAGE);
    return StaysInsideFolder(language) && language != "." && !Contains(language, "/") ? language : "en";
}

std::string getFileName(FeedImage kind, const std::string& url) {
    const std::string extension = url.substr(url.rfind('.') + 1);
    return ToLower(NameOf(kind)) + "." + (extension == "jpeg" || extension == "png" ? extension : "jpg");
}

}  // namespace

NewsFeed::NewsFeed(const JsonValue& record)
    : id(NumberIn<int>(record, KEY_FEED_ID)),
      position(NumberIn<int>(record, KEY_FEED_POSITION)),
      version(NumberIn<float>(record, KEY_FEED_VERSION)),
      name(Util::GetStringFromJson(record, KEY_FEED_NAME)),
      urlThumbnail(Util::GetStringFromJson(record, KEY_URL_THUMBNAIL)),
      urlBanner(Util::GetStringFromJson(record, KEY_URL_BANNER)),
      urlPreview(Util::GetStringFromJson(record, KEY_URL_PREVIEW)),
      callOfAction(Util::GetStringFromJson(record, KEY_CALL_OF_ACTION)),
      language(LanguageIn(record)),
      isNewsFeedNew(Util::JsonMemberIs(record, KEY_IS_NEWS_FEED_NEW, "yes")),
      isExternalUrl(Util::JsonMemberIs(record, KEY_IS_EXTERNAL_URL, "yes")),
      canShow(GetCanShowFlagValue()),
      newsFeedLocalDataFolder(fmt::format("{}{}/{}/", ImagesFolder(), id, language)),
      serverNewsFeedData(record) {
    Util::CreateDirectory(newsFeedLocalDataFolder);
}

NewsFeed::Edition NewsFeed::EditionOf(const JsonValue& record) {
    return {.id = NumberIn<int>(record, KEY_FEED_ID),
            .version = NumberIn<float>(record, KEY_FEED_VERSION),
            .language = LanguageIn(record)};
}

std::string NewsFeed::ImagesFolder() {
    return Util::CombinePersistancePath(FOLDER_NEWS_FEED_DATA) + "/";
}

const std::string& NewsFeed::Url(FeedImage kind) const {
    return kind == FeedImage::Banner ? urlBanner : kind == FeedImage::Thumbnail ? urlThumbnail : urlPreview;
}

std::string NewsFeed::ImagePath(FeedImage kind) const {
    return newsFeedLocalDataFolder + getFileName(kind, Url(kind));
}

void NewsFeed::DownloadImages(bool shouldLoadInMemory) {
    Logs::Log("Downloading Images for News Feed ID: {}", id);
    for (const FeedImage kind : AllValues<FeedImage>()) VKHostManager::Run(DownloadImage(kind, shouldLoadInMemory));
}

Routine NewsFeed::DownloadImage(FeedImage kind, bool shouldLoadInMemory) {
    const auto keepAlive = shared_from_this();
    const std::string url = Url(kind), fileName = getFileName(kind, url);
    TexturePtr texture;
    if (!IsImageDownloaded(kind) && !PictureRefusals::IsRefused(url)) {
        Logs::Log("Trying to Download images from server for News Feed: {}", name);
        net::Response response;
        co_await Fetch(PictureRequest(url), response);
        if (!PictureRefusals::Refuses(url, response) && !response.Failed()) {
            texture = Util::TextureFromBytes(response.body);
            // Decoding and encoding a picture of thousands of pixels a side, and the synced write, take long enough
            // to be felt, so they are done beside the frames.
            auto saved = OffFrame::Start<bool>(
                [texture, path = ImagePath(kind)] { return Util::SaveTextureInLocalStorage(texture, path); });
            co_await saved.Finished();
            if (saved.Outcome().value_or(false)) Logs::Log("Saved {} for {}", fileName, id);
        }
    } else if (IsImageDownloaded(kind) && shouldLoadInMemory) {
        Logs::Log("Reading images from Local Storage For News Feed: {}", name);
        texture = GetImage(kind);
    }
    if (shouldLoadInMemory && texture) {
        textures.at(ToInt(kind)) = texture;
    } else {
        Logs::Log("Error in Reading Images for News Feed: {}, Filename:{}, ShouldLoadInMemory: {}", name, fileName,
                  ToText(shouldLoadInMemory));
    }
}

bool NewsFeed::GetCanShowFlagValue() const {
    return VKPlayerPref::GetString(name + kCanShowSuffix, "yes") == "yes";
}

void NewsFeed::SetCanShowFlag(bool value) {
    VKPlayerPref::SetString(name + kCanShowSuffix, YesNo(value));
    canShow = value;
    if (value) return;
    DestroyTextures();
    Logs::Log("Destroy Images for News Feed: {}", name);
}

void NewsFeed::Reset_CanShowFlag() {
    VKPlayerPref::DeleteKey(name + kCanShowSuffix);
    canShow = true;
}

void NewsFeed::SetIsNewFlag(bool value) {
    VKPlayerPref::SetString(name + kIsNewSuffix, YesNo(value));
    isNewsFeedNew = value;
}

void NewsFeed::ManageIsNewFlag() {
    if (isNewsFeedNew && !VKPlayerPref::HasKey(name + kIsNewSuffix)) SetIsNewFlag(true);
    isNewsFeedNew = VKPlayerPref::GetString(name + kIsNewSuffix) == "yes";
}

void NewsFeed::DeleteStoredIsNewFlagValue() const {
    VKPlayerPref::DeleteKey(name + kIsNewSuffix);
}

std::string NewsFeed::ToString() const {
    return fmt::format(
        "News Feed: \nId: {}\nVersion: {}\nName: {}\nPosition: {}\nUrlThumbnail: {}\nUrlBanner: {}\nUrlPreview: {}"
        "\nisExternalUrl: {}\nCallOfAction: {}\nisNew: {}\nCanShow: {}\nLanguage: {}",
        id, version, name, position, urlThumbnail, urlBanner, urlPreview, ToText(isExternalUrl), callOfAction,
        ToText(isNewsFeedNew), ToText(canShow), language);
}

}  // namespace wick::plugins
