#include <span>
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

using Editions = std::unordered_map<int, NewsFeed::Edition>;  // the first of each id, by id
using Ids = std::unordered_set<int>;

// What the last start left on the disk: its list, and a folder for each item that had pictures.
struct OnDisk {
    Editions previous;
    std::vector<std::string> folders;
};

std::string newsFeedLocalJsonDataPath() {
    return Util::CombinePersistancePath(JsonSchema::FILE_UPDATED_NEWS_FEED_DATA);
}

NewsFeedList CurrentFeeds() {
    const auto& schema = GameVariableAPI::jsonSchema();
    return schema && schema->newsFeedList ? *schema->newsFeedList : NewsFeedList();
}

// Any thread. The list is the answer's own, printed again, so one past an answer's bound was planted or damaged.
Editions GetLocalUpdatedNewsFeedList(const std::string& path) {
    const auto records = JsonHelper::DeserializeObject<JsonValue::Array>(Util::ReadFile(path, kLargestAnswerBytes));
    Editions editions;
    if (!records) return editions;
    for (const JsonValue& record : *records) {
        NewsFeed::Edition edition = NewsFeed::EditionOf(record);
        editions.try_emplace(edition.id, std::move(edition));
    }
    return editions;
}

// Any thread: the list and the folders can be long, so the start reads them beside the frames.
OnDisk ReadOnDisk(const std::string& listPath, const std::string& imagesFolder) {
    OnDisk found{.previous = GetLocalUpdatedNewsFeedList(listPath)};
    const auto folders = Util::SearchDirectoriesAtPath(imagesFolder, "*", SearchOption::TopDirectoryOnly);
    if (folders) found.folders = *folders;
    Logs::Log(found.previous.empty() ? "Local News Feed List is Empty" : "Start Checking For News Feed updates");
    return found;
}

std::string FolderOf(int id) {
    return NewsFeed::ImagesFolder() + ToText(id);
}

// Any thread.
void DeleteFolders(std::span<const std::string> folders) {
    for (const std::string& folder : folders) {
        if (!Util::IsDirectoryExist(folder)) continue;
        Logs::Log("Deleting data for {}", folder);
        Util::DeleteDirectory(folder, true);
    }
}

// Deleting a folder waits on the disk, some milliseconds at worst, so thousands are deleted beside the frames, a few
// at a time, so that other work beside the frames does not wait for them all.
Routine DeleteFoldersInPieces(std::vector<std::string> folders) {
    constexpr std::size_t kPiece = 32;
    for (std::size_t first = 0; first < folders.size(); first += kPiece) {
        auto deleted = OffFrame::Start<bool>(
            [piece = std::vector(folders.begin() + first, folders.begin() + std::min(first + kPiece, folders.size()))] {
                DeleteFolders(piece);
                return true;
            });
        co_await deleted.Finished();
    }
}

// An item whose version or language is not what the last start stored loses its flags, and its folder is to go.
bool ResetIfChanged(NewsFeed& feed, const Editions& previous) {
    const auto old = previous.find(feed.id);
    if (old == previous.end() || (old->second.version == feed.version && old->second.language == feed.language)) {
        return false;
    }
    Logs::Log(" Updating new Images for News Feed: {} Language: {}", feed.ToString(), feed.language);
    feed.DeleteStoredIsNewFlagValue();
    feed.Reset_CanShowFlag();
    return true;
}

Ids IdsOf(const NewsFeedList& feeds) {
    Ids ids;
    for (const auto& feed : feeds) ids.insert(feed->id);
    return ids;
}

// A folder whose name is no id is not ours to delete.
bool IsGarbage(const std::filesystem::path& folder, const Ids& ids) {
    const auto id = ParseInt(folder.filename().string());
    return id && !ids.contains(*id);
}

// The synced write may take long on a busy disk, so it is done beside the frames; the next start reads it.
Routine UpdateLocalNewsFeedJson(std::shared_ptr<const JsonValue::Array> records) {
    Logs::Log("Updating Local News Feed Json");
    auto written = OffFrame::Start<bool>(
        [records, path = newsFeedLocalJsonDataPath()] { return JsonHelper::SerializeObjectToFile(*records, path); });
    co_await written.Finished();
}

// None when the answer has no list of records.
const JsonValue::Array* NewsFeedRecords(const JsonValue& jsonData) {
    const JsonValue& records = jsonData[JsonSchema::KEY_NEWS_FEED];
    if (records.IsArray() && std::ranges::all_of(records.AsArray(), &JsonValue::IsObject)) return &records.AsArray();
    Logs::Log("No News Feed Present In Json Data");
    return nullptr;
}

std::optional<NewsFeedList> InOrderOfPosition(NewsFeedList feeds) {
    std::ranges::sort(feeds, {}, &NewsFeed::position);
    if (std::ranges::adjacent_find(feeds, {}, &NewsFeed::position) == feeds.end()) return feeds;
    Logs::Log("Two news feeds share a position, so the list is dropped");
    return std::nullopt;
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

std::optional<NewsFeedList> GameVariableAPI::ParseNewsFeedsFromJSON(const JsonValue& jsonData) {
    const JsonValue::Array* records = NewsFeedRecords(jsonData);
    if (!records) return std::nullopt;
    NewsFeedList feeds;
    for (const JsonValue& record : *records) feeds.push_back(std::make_shared<NewsFeed>(record));
    return InOrderOfPosition(std::move(feeds));
}

// Building an item reads the store and makes its folder, so thousands would hold a frame up: they are built in the
// frames' shares, and nothing sees the list before it is whole.
Routine GameVariableAPI::ParseNewsFeedsInShares(JsonValue jsonData,
                                                std::shared_ptr<std::optional<NewsFeedList>> parsed) {
    const JsonValue::Array* records = NewsFeedRecords(jsonData);
    if (!records) co_return;
    NewsFeedList feeds;
    feeds.reserve(records->size());
    for (const JsonValue& record : *records) {
        if (FrameShare::IsSpent()) co_await NextFrame();
        Guarded("a news item", [&] { feeds.push_back(std::make_shared<NewsFeed>(record)); });
    }
    *parsed = InOrderOfPosition(std::move(feeds));
}

void JsonSchema::UpdateLocalNewsFeedData(bool shouldDownloadNewsFeedImages) const {
    if (!newsFeedList) {
        Logs::Log("Latest News Feed List is Empty");
        return;
    }
    const OnDisk onDisk = ReadOnDisk(newsFeedLocalJsonDataPath(), NewsFeed::ImagesFolder());
    std::vector<std::string> doomed;
    auto records = std::make_shared<JsonValue::Array>();
    for (const auto& feed : *newsFeedList) {
        if (ResetIfChanged(*feed, onDisk.previous)) doomed.push_back(FolderOf(feed->id));
        records->push_back(feed->serverNewsFeedData);
    }
    const Ids ids = IdsOf(*newsFeedList);
    std::ranges::copy_if(onDisk.folders, std::back_inserter(doomed),
                         [&](const auto& folder) { return IsGarbage(folder, ids); });
    DeleteFolders(doomed);
    VKHostManager::Run(UpdateLocalNewsFeedJson(std::move(records)));
    if (shouldDownloadNewsFeedImages) GameVariableAPI::DownloadNewsFeedImages(false);
}

// The same, with the disk's work beside the frames and each item's own in the frames' shares.
Routine JsonSchema::UpdateLocalNewsFeedDataInShares(std::optional<NewsFeedList> feeds,
                                                    bool shouldDownloadNewsFeedImages) {
    if (!feeds) {
        Logs::Log("Latest News Feed List is Empty");
        co_return;
    }
    auto read = OffFrame::Start<OnDisk>(
        [path = newsFeedLocalJsonDataPath(), images = NewsFeed::ImagesFolder()] { return ReadOnDisk(path, images); });
    co_await read.Finished();
    if (!read.Outcome()) Logs::Log("Could not read the stored news list: {}", read.Failure());
    const OnDisk onDisk = std::move(read.Outcome()).value_or(OnDisk());
    std::vector<std::string> changed;
    auto records = std::make_shared<JsonValue::Array>();
    records->reserve(feeds->size());
    for (const auto& feed : *feeds) {
        if (FrameShare::IsSpent()) co_await NextFrame();
        Guarded("a news item", [&] {
            if (ResetIfChanged(*feed, onDisk.previous)) changed.push_back(FolderOf(feed->id));
        });
        records->push_back(feed->serverNewsFeedData);
    }
    // The pictures of a changed item are gone before anyone may ask for them; those of a gone one may go later.
    co_await DeleteFoldersInPieces(std::move(changed));
    const Ids ids = IdsOf(*feeds);
    std::vector<std::string> garbage;
    std::ranges::copy_if(onDisk.folders, std::back_inserter(garbage),
                         [&](const auto& folder) { return IsGarbage(folder, ids); });
    VKHostManager::Run(UpdateLocalNewsFeedJson(std::move(records)));
    VKHostManager::Run(DeleteFoldersInPieces(std::move(garbage)));
    if (!shouldDownloadNewsFeedImages) co_return;
    for (const auto& feed : *feeds) {
        if (FrameShare::IsSpent()) co_await NextFrame();
        feed->DownloadImages(false);
    }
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
