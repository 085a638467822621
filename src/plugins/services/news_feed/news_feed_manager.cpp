#include "plugins/services/news_feed/news_feed_manager.h"

#include "plugins/cipher/crypto_util.h"
#include "plugins/network/network_util.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/root/project_manager.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/util/json_helper.h"

namespace wick::plugins::newsfeed {
namespace {

using Feeds = NewsFeedManager::Feeds;

constexpr const char* kRefreshLog = "NewsFeedManager.RefreshNewsFeedList()->>";
constexpr const char* kRequestLog = "NewsFeedManager.Initialize()->>";
constexpr std::int64_t kKeptUnreadMillis = 1'296'000'000;

struct State {
    std::optional<Feeds> finalList;
};

// The reply also carries an error flag, code and message, which decide nothing.
struct ServerResponse {
    Feeds newsFeeds;
    std::vector<int> deletedNewsFeed;

    RECORD_FIELDS(newsFeeds, deletedNewsFeed)
};

std::string ListPath() {
    return NewsFeedManager::GetNewsFeedFolderPath() + "LocalNewsFeedData.txt";
}

std::string GetPostDataSendToServer(const Feeds& stored) {
    JsonValue versions = JsonValue::Object();
    for (const NewsFeed& feed : stored) versions.Set(ToText(feed.feedId), ToJson(feed.feedVersion));
    return JsonValue(JsonValue::Object{
                         {"gameId", ProjectManager::Current().GameId()},
                         {"deviceId", ToJson(DeviceInfoManager::GetDeviceUniqueIdentifier())},
                         {"language", DeviceInfoManager::GetLanguage()},
                         {"newsFeedsOnDevice", versions},
                         {"newsfeedIds", nullptr},
                     })
        .Dump();
}

std::optional<ServerResponse> Decode(const MaybeText& reply) {
    if (IsEmpty(reply)) {
        Logs::Log("{}ServerData is Null or Empty: ", kRefreshLog);
        return std::nullopt;
    }
    try {
        const MaybeText json = Util::DecompressBytes(CryptoUtil::DecryptBytes(codec::FromBase64(*reply)));
        if (IsEmpty(json)) throw std::runtime_error("nothing came of it");
        Logs::SaveServerResponse("NewsFeedServerResponse.txt", *json);
        return JsonHelper::DeserializeObject<ServerResponse>(json).value_or(ServerResponse());
    } catch (const std::runtime_error& failure) {
        Logs::Log("{}Error in Decrypting server response: {} ({})", kRefreshLog, *reply, failure.what());
        return std::nullopt;
    }
}

void RemoveDeletedNewsFeeds(Feeds& stored, const std::vector<int>& deletedIds) {
    std::erase_if(stored, [&](const NewsFeed& feed) { return std::ranges::count(deletedIds, feed.feedId) > 0; });
}

// A feed of the reply replaces the stored one whole, and comes first among equal positions.
Feeds MergeNewsFeedData(const Feeds& fromServer, const Feeds& stored) {
    Feeds merged = fromServer;
    merged.insert(merged.end(), stored.begin(), stored.end());
    std::set<int> seen;
    std::erase_if(merged, [&](const NewsFeed& feed) { return !seen.insert(feed.feedId).second; });
    std::ranges::stable_sort(merged, {}, &NewsFeed::position);
    return merged;
}

void DownloadImagesForNewsFeeds(const Feeds& feeds) {
    for (const NewsFeed& feed : feeds) {
        if (!feed.isConditional) feed.DownloadImages();
    }
}

Routine ReadServerNewsFeedData(Feeds stored, NewsFeedManager::OnNewsFeedUpdateProcessComplete callback) {
    const net::Request request =
        JsonPostRequest(ProjectManager::Current().newsFeedPluginUrl, GetPostDataSendToServer(stored));
    Logs::Log("{}Url: {}, DataToSend: {}", kRequestLog, request.url, request.body);
    const Stopwatch stopwatch;
    net::Response reply;
    co_await Fetch(request, reply);
    Logs::Log("{}Time taken for Server Response(In Millis): {}", kRequestLog, stopwatch.ElapsedMillis());
    Logs::Log("{}isError: {}, ErrorMessage: {}", kRequestLog, ToText(reply.Failed()), reply.error);

    if (const auto response = Decode(BodyOf(reply))) {
        RemoveDeletedNewsFeeds(stored, response->deletedNewsFeed);
        const Feeds& feeds = PerRun<State>().finalList.emplace(MergeNewsFeedData(response->newsFeeds, stored));
        NewsFeedManager::SaveNewsFeedDataToLocalStorage();
        DownloadImagesForNewsFeeds(feeds);
    }
    CallBack(callback, std::string(kRefreshLog) + "Callback Method in Null", NewsFeedManager::GetNewsFeedList());
}

}  // namespace

void NewsFeedManager::GetUpdatedNewsFeedList(OnNewsFeedUpdateProcessComplete callback) {
    VKHostManager::Run(ReadServerNewsFeedData(GetLocalSavedNewsFeeds().value_or(Feeds()), std::move(callback)));
}

std::optional<Feeds> NewsFeedManager::GetNewsFeedList() {
    std::optional<Feeds> feeds = PerRun<State>().finalList;
    if (feeds) std::erase_if(*feeds, std::not_fn(&NewsFeed::canShow));
    return feeds;
}

void NewsFeedManager::Initialize() {
    GetUpdatedNewsFeedList({});
    DeleteNewsFeedImages();
}

void NewsFeedManager::DeleteNewsFeedImages() {
    Util::DeleteFilesUnreadFor(GetNewsFeedFolderPath(), kKeptUnreadMillis);
}

std::optional<Feeds> NewsFeedManager::GetLocalSavedNewsFeeds() {
    if (Util::IsFileExist(ListPath())) return JsonHelper::DeserializeObjectFromFile<Feeds>(ListPath());
    std::error_code countsAsMissing;
    if (std::filesystem::exists(ListPath(), countsAsMissing)) {
        Logs::Log("NewsFeedManager.GetLocalSavedNewsFeeds()->>Llocal Json Data is Null or empty: ");
    } else {
        Logs::Log("NewsFeedManager.GetLocalSavedNewsFeeds()->>File Not Exist, path: {}", ListPath());
    }
    return std::nullopt;
}

void NewsFeedManager::SaveNewsFeedDataToLocalStorage() {
    constexpr const char* kLog = "NewsFeedManager.SaveNewsFeedDataToLocalStorage()->>";
    if (const auto& feeds = PerRun<State>().finalList) {
        const bool saved = Util::WriteFile(ListPath(), JsonHelper::SerializeObject(*feeds), false);
        Logs::Log("{}News Feed Data write to file, Result: {}", kLog, ToText(saved));
    } else {
        Logs::Log("{}Final List is Empty, Cannot save News Feed list to local Storage", kLog);
    }
}

void NewsFeedManager::StoreFlag(int feedId, bool NewsFeed::*flag, bool value) {
    if (auto& feeds = PerRun<State>().finalList) {
        const auto feed = std::ranges::find(*feeds, feedId, &NewsFeed::feedId);
        if (feed != feeds->end()) (*feed).*flag = value;
    }
    SaveNewsFeedDataToLocalStorage();
}

}  // namespace wick::plugins::newsfeed
