#include <unordered_map>
#include <unordered_set>

#include "plugins/network/download_limits.h"
#include "plugins/remote/json_schema.h"
#include "plugins/remote/news_feed.h"
#include "plugins/root/frame_share.h"
#include "plugins/root/off_frame.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/util/json_helper.h"

namespace wick::plugins {
namespace {

std::string newsFeedLocalJsonDataPath() {
    return Util::CombinePersistancePath(JsonSchema::FILE_UPDATED_NEWS_FEED_DATA);
}

NewsFeedList CurrentFeeds() {
    const auto& schema = GameVariableAPI::jsonSchema();
    return schema && schema->newsFeedList ? *schema->newsFeedList : NewsFeedList();
}

// The list is the answer's own, printed again, so one past an answer's bound was planted or damaged.
std::vector<NewsFeed> GetLocalUpdatedNewsFeedList() {
    const auto records = JsonHelper::DeserializeObject<JsonValue::Array>(
        Util::ReadFile(newsFeedLocalJsonDataPath(), kLargestAnswerBytes));
    return records ? std::vector<NewsFeed>(records->begin(), records->end()) : std::vector<NewsFeed>();
}

void DeleteNewsFeedData(int id) {
    const std::string folder = NewsFeed::ImagesFolder() + ToText(id);
    if (!Util::IsDirectoryExist(folder)) return;
    Logs::Log("Deleting data for News Feed: {}", id);
    Util::DeleteDirectory(folder, true);
}

void ResetChangedFeeds(const NewsFeedList& feeds) {
    const std::vector<NewsFeed> previous = GetLocalUpdatedNewsFeedList();
    Logs::Log(previous.empty() ? "Local News Feed List is Empty" : "Start Checking For News Feed updates");
    // The first previous feed of each id, found in linear time: a list may hold many thousands.
    std::unordered_map<int, const NewsFeed*> firstOf;
    for (const NewsFeed& feed : previous) firstOf.try_emplace(feed.id, &feed);
    for (const auto& feed : feeds) {
        const auto found = firstOf.find(feed->id);
        if (found == firstOf.end()) continue;
        const NewsFeed* old = found->second;
        if (old->version == feed->version && old->language == feed->language) continue;
        Logs::Log(" Updating new Images for News Feed: {} Language: {}", feed->ToString(), feed->language);
        DeleteNewsFeedData(feed->id);
        feed->DeleteStoredIsNewFlagValue();
        feed->Reset_CanShowFlag();
    }
}

// A folder whose name is no id is not ours to delete.
void DeleteGarbageNewsFeedData(const NewsFeedList& feeds) {
    const auto folders = Util::SearchDirectoriesAtPath(NewsFeed::ImagesFolder(), "*", SearchOption::TopDirectoryOnly);
    if (!folders) return;
    std::unordered_set<int> listed;
    for (const auto& feed : feeds) listed.insert(feed->id);
    for (const std::filesystem::path folder : *folders) {
        const auto id = ParseInt(folder.filename().string());
        if (!id || listed.contains(*id)) continue;
        Logs::Log("Deleting data for {}", folder.string());
        Util::DeleteDirectory(folder, true);
    }
}

// The synced write may take long on a busy disk, so it is done beside the frames; the next start reads it.
Routine UpdateLocalNewsFeedJson(NewsFeedList feeds) {
    Logs::Log("Updating Local News Feed Json");
    auto records = std::make_shared<JsonValue::Array>();
    for (const auto& feed : feeds) records->push_back(feed->serverNewsFeedData);
    auto written = OffFrame::Start<bool>(
        [records, path = newsFeedLocalJsonDataPath()] { return JsonHelper::SerializeObjectToFile(*records, path); });
    co_await written.Finished();
}

Routine PrepareNewsFeedList(bool shouldLoadImagesInMemory, GameBalancingPlugin::OnNewsFeedDownload callback) {
    if (!GameVariableAPI::jsonSchema()) {
        Logs::Log("PrepareNewsFeedList()->>Game Variable API has been not Initialized");
        if (callback) callback(std::nullopt, false);
        co_return;
    }
    const NewsFeedList feeds = CurrentFeeds();
    Logs::Log("ServerNewsFeedCount: {}", feeds.size());
    for (const auto& feed : feeds) {
        for (const FeedImage kind : AllValues<FeedImage>()) {
            if (!Util::IsNetworkAvailable() || feed->IsImageDownloaded(kind)) continue;
            Logs::Log("Downloading {} images for News Feed: {}", kind, feed->name);
            co_await feed->DownloadImage(kind, shouldLoadImagesInMemory);
            Logs::Log("Downloading Complete for {} images for News Feed: {}", kind, feed->name);
        }
    }
    Logs::Log("PrepareNewsFeedList()->>Returning News Feed Count: {}", feeds.size());
    if (callback) callback(feeds, !feeds.empty());
}

}  // namespace

namespace {

const JsonValue::Array* NewsFeedRecords(const JsonValue& jsonData) {
    const JsonValue& records = jsonData[JsonSchema::KEY_NEWS_FEED];
    if (records.IsArray() && std::ranges::all_of(records.AsArray(), &JsonValue::IsObject)) return &records.AsArray();
    Logs::Log("No News Feed Present In Json Data");
    return nullptr;
}

std::optional<NewsFeedList> InOrder(NewsFeedList feeds) {
    std::ranges::sort(feeds, {}, &NewsFeed::position);
    if (std::ranges::adjacent_find(feeds, {}, &NewsFeed::position) == feeds.end()) return feeds;
    Logs::Log("Two news feeds share a position, so the list is dropped");
    return std::nullopt;
}

}  // namespace

std::optional<NewsFeedList> GameVariableAPI::ParseNewsFeedsFromJSON(const JsonValue& jsonData) {
    const JsonValue::Array* records = NewsFeedRecords(jsonData);
    if (!records) return std::nullopt;
    NewsFeedList feeds;
    try {
        for (const JsonValue& record : *records) feeds.push_back(std::make_shared<NewsFeed>(record));
    } catch (const std::exception& failure) {
        Logs::LogException(failure);
        return std::nullopt;
    }
    return InOrder(std::move(feeds));
}

Routine GameVariableAPI::ParseNewsFeedsInShares(const JsonValue& jsonData,
                                                std::shared_ptr<std::optional<NewsFeedList>> made) {
    const JsonValue::Array* records = NewsFeedRecords(jsonData);
    if (!records) co_return;
    NewsFeedList feeds;
    feeds.reserve(records->size());
    for (const JsonValue& record : *records) {
        if (FrameShare::IsSpent()) co_await NextFrame();
        try {
            feeds.push_back(std::make_shared<NewsFeed>(record));
        } catch (const std::exception& failure) {
            Logs::LogException(failure);  // the whole list is absent
            co_return;
        }
    }
    *made = InOrder(std::move(feeds));
}

void JsonSchema::UpdateLocalNewsFeedData(bool shouldDownloadNewsFeedImages) const {
    if (!newsFeedList) {
        Logs::Log("Latest News Feed List is Empty");
        return;
    }
    ResetChangedFeeds(*newsFeedList);
    DeleteGarbageNewsFeedData(*newsFeedList);
    VKHostManager::Run(UpdateLocalNewsFeedJson(*newsFeedList));
    if (shouldDownloadNewsFeedImages) GameVariableAPI::DownloadNewsFeedImages(false);
}

void GameVariableAPI::GetNewsFeedList(GameBalancingPlugin::OnNewsFeedDownload callback, bool shouldLoadImagesInMemory) {
    VKHostManager::Run(PrepareNewsFeedList(shouldLoadImagesInMemory, std::move(callback)));
}

void GameVariableAPI::DownloadNewsFeedImages(bool shouldLoadInMemory) {
    for (const auto& feed : CurrentFeeds()) feed->DownloadImages(shouldLoadInMemory);
}

void GameVariableAPI::DestroyNewsFeedListImages() {
    const NewsFeedList feeds = CurrentFeeds();
    for (const auto& feed : feeds) feed->DestroyTextures();
    if (!feeds.empty()) Logs::Log("Successfully Deleted News Feed Images");
}

}  // namespace wick::plugins
