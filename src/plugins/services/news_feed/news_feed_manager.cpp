#include "plugins/services/news_feed/news_feed_manager.h"

#include <numeric>
#include <unordered_map>
#include <unordered_set>

#include "engine/platform/application.h"
#include "engine/storage/background_writer.h"
#include "plugins/cipher/crypto_util.h"
#include "plugins/network/download_limits.h"
#include "plugins/network/network_util.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/root/off_frame.h"
#include "plugins/root/project_manager.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/root/vk_main_thread_helper.h"
#include "plugins/util/json_helper.h"

namespace wick::plugins::newsfeed {
namespace {

using Feeds = NewsFeedManager::Feeds;

constexpr const char* kRefreshLog = "NewsFeedManager.RefreshNewsFeedList()->>";
constexpr const char* kRequestLog = "NewsFeedManager.Initialize()->>";
constexpr std::int64_t kKeptUnreadMillis = 1'296'000'000;

std::string ListPath() {
    return NewsFeedManager::GetNewsFeedFolderPath() + "LocalNewsFeedData.txt";
}

// The list is written whole, and may hold many thousands, so the newest one is handed to a thread of its own that
// writes it beside the frames; one not yet written when a newer comes is dropped. Whatever reads the file, a pause and
// the end of the run wait for the write in hand.
struct State {
    State() {
        Application::PauseChanged().Add(this, [this](bool paused) {
            if (paused) WaitForWrite();
        });
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        Application::PauseChanged().Remove(this);
        WaitForWrite();
    }

    void WaitForWrite() const {
        if (writer) writer->Finish();
    }
    /// `print` is called on the writer's thread.
    void Write(std::function<std::string()> print) {
        if (!writer) writer = std::make_shared<BackgroundWriter>(ListPath(), BackgroundWriter::Spare::None);
        Util::CreateDirectory(ListPath());
        // Held until the list is in place or a newer replaces it, so that a run on a virtual clock waits for the
        // write in true time, as it does for a server.
        writer->Write([print = std::move(print), busy = std::make_shared<OutsideWait>()] { return print(); });
    }

    std::optional<Feeds> finalList;
    std::shared_ptr<BackgroundWriter> writer;  // shared with the reads beside the frames, which wait for it
};

// The reply also carries an error flag, code and message, which decide nothing.
struct ServerResponse {
    Feeds newsFeeds;
    std::vector<int> deletedNewsFeed;

    RECORD_FIELDS(newsFeeds, deletedNewsFeed)
};

// Any thread. The list is what the replies held, printed again, so one past an answer's bound was planted or damaged.
std::optional<Feeds> ReadStoredList(const std::string& path) {
    if (Util::IsFileExist(path)) return JsonHelper::DeserializeObject<Feeds>(Util::ReadFile(path, kLargestAnswerBytes));
    std::error_code countsAsMissing;
    if (std::filesystem::exists(path, countsAsMissing)) {
        Logs::Log("NewsFeedManager.GetLocalSavedNewsFeeds()->>Llocal Json Data is Null or empty: ");
    } else {
        Logs::Log("NewsFeedManager.GetLocalSavedNewsFeeds()->>File Not Exist, path: {}", path);
    }
    return std::nullopt;
}

std::string GetPostDataSendToServer(const Feeds& stored) {
    // A later feed of the same id gives its version in the first one's place, as setting each in turn would, though in
    // linear time: the list may hold many thousands.
    JsonValue::Object versions;
    std::unordered_map<int, std::size_t> placeOf;
    for (const NewsFeed& feed : stored) {
        const auto [place, isNew] = placeOf.try_emplace(feed.feedId, versions.size());
        if (isNew) {
            versions.emplace_back(ToText(feed.feedId), ToJson(feed.feedVersion));
        } else {
            versions[place->second].second = ToJson(feed.feedVersion);
        }
    }
    return JsonValue(JsonValue::Object{
                         {"gameId", ProjectManager::Current().GameId()},
                         {"deviceId", ToJson(DeviceInfoManager::GetDeviceUniqueIdentifier())},
                         {"language", DeviceInfoManager::GetLanguage()},
                         {"newsFeedsOnDevice", std::move(versions)},
                         {"newsfeedIds", nullptr},
                     })
        .Dump();
}

// The reply as it is shown in the log, which would otherwise take megabytes of a reply that could not be read.
std::string Excerpt(const std::string& reply) {
    constexpr std::size_t kShown = 256;
    return reply.size() <= kShown ? reply : fmt::format("{}... ({} bytes)", reply.substr(0, kShown), reply.size());
}

// Any thread. The dump is written on the main thread.
std::optional<ServerResponse> Decode(const MaybeText& reply, const KeyPair& pair) {
    if (IsEmpty(reply)) {
        Logs::Log("{}ServerData is Null or Empty: ", kRefreshLog);
        return std::nullopt;
    }
    try {
        const MaybeText json = Util::DecompressBytes(CryptoUtil::DecryptBytes(codec::FromBase64(*reply), pair));
        if (IsEmpty(json)) throw std::runtime_error("nothing came of it");
        if (Logs::DebugLogEnabled()) {
            VKMainThreadHelper::ExecuteActionOnMainThread(
                [json] { Logs::SaveServerResponse("NewsFeedServerResponse.txt", *json); });
        }
        return JsonHelper::DeserializeObject<ServerResponse>(json).value_or(ServerResponse());
    } catch (const std::runtime_error& failure) {
        Logs::Log("{}Error in Decrypting server response: {} ({})", kRefreshLog, Excerpt(*reply), failure.what());
        return std::nullopt;
    }
}

// Each listed id takes away the first stored feed of that id, as removing them one by one would, though in linear
// time: a reply may list many thousands.
void RemoveDeletedNewsFeeds(Feeds& stored, const std::vector<int>& deletedIds) {
    std::unordered_map<int, std::size_t> toRemove;
    for (const int id : deletedIds) ++toRemove[id];
    std::erase_if(stored, [&](const NewsFeed& feed) {
        const auto left = toRemove.find(feed.feedId);
        if (left == toRemove.end() || left->second == 0) return false;
        --left->second;
        return true;
    });
}

// A feed of the reply replaces the stored one whole: the reply's feeds come first, then the stored ones, each id once.
Feeds MergeNewsFeedData(const Feeds& fromServer, const Feeds& stored) {
    Feeds merged = fromServer;
    merged.insert(merged.end(), stored.begin(), stored.end());
    std::unordered_set<int> seen;
    std::erase_if(merged, [&](const NewsFeed& feed) { return !seen.insert(feed.feedId).second; });
    return merged;
}

// The list as it is kept: in order of position, the reply's feeds first among equal positions, and printed as it is
// stored.
struct Kept {
    Feeds feeds;
    std::shared_ptr<const std::string> printed;
};

// The stored list is read back within an answer's bound, and one printed past it would be lost whole, every feed with
// it. Replies add the feeds they carry to it, so it keeps as many as can be read back, those of the reply first.
Kept KeptOf(Feeds merged) {
    std::vector<std::string> prints;
    std::size_t bytes = 2;  // the brackets, and a comma after each feed below
    for (const NewsFeed& feed : merged) {
        std::string print = JsonHelper::SerializeObject(feed);
        if (bytes + print.size() + 1 > kLargestAnswerBytes) break;
        bytes += print.size() + 1;
        prints.push_back(std::move(print));
    }
    if (prints.size() < merged.size()) {
        Logs::Log("{}Keeping {} of {} news feeds, as many as can be read back", kRefreshLog, prints.size(),
                  merged.size());
    }
    std::vector<std::size_t> order(prints.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [&](std::size_t at) { return merged[at].position; });
    Kept kept;
    std::string printed = "[";
    for (const std::size_t at : order) {
        if (printed.size() > 1) printed += ',';
        printed += prints[at];
        kept.feeds.push_back(std::move(merged[at]));
    }
    kept.printed = std::make_shared<const std::string>(printed + "]");
    return kept;
}

// Any thread: the pictures of every feed whose pictures do not wait to be asked for, in order.
std::vector<std::string> PicturesToFetch(const Feeds& feeds) {
    std::vector<std::string> urls;
    for (const NewsFeed& feed : feeds) {
        if (feed.isConditional) continue;
        for (std::string& url : feed.ImageUrls()) urls.push_back(std::move(url));
    }
    return urls;
}

// The stored list brought up to date by a reply, and printed as it is stored.
struct Updated {
    Feeds feeds;
    std::shared_ptr<const std::string> printed;
    std::vector<std::string> pictures;
};

// Any thread: none when the reply cannot be read.
std::optional<Updated> UpdatedList(const MaybeText& reply, const KeyPair& pair, Feeds stored) {
    const std::optional<ServerResponse> response = Decode(reply, pair);
    if (!response) return std::nullopt;
    RemoveDeletedNewsFeeds(stored, response->deletedNewsFeed);
    Kept kept = KeptOf(MergeNewsFeedData(response->newsFeeds, stored));
    std::vector<std::string> pictures = PicturesToFetch(kept.feeds);
    return Updated{.feeds = std::move(kept.feeds), .printed = std::move(kept.printed), .pictures = std::move(pictures)};
}

Routine ReadServerNewsFeedData(NewsFeedManager::OnNewsFeedUpdateProcessComplete callback) {
    auto read = OffFrame::Start<Feeds>([path = ListPath(), writer = PerRun<State>().writer] {
        if (writer) writer->Finish();  // the list last handed over is the one to read
        return ReadStoredList(path).value_or(Feeds());
    });
    co_await read.Finished();
    Feeds stored = std::move(read.Outcome()).value_or(Feeds());
    const net::Request request =
        JsonPostRequest(ProjectManager::Current().newsFeedPluginUrl, GetPostDataSendToServer(stored));
    Logs::Log("{}Url: {}, DataToSend: {}", kRequestLog, request.url, request.body);
    const Stopwatch stopwatch;
    net::Response reply;
    co_await Fetch(request, reply);
    Logs::Log("{}Time taken for Server Response(In Millis): {}", kRequestLog, stopwatch.ElapsedMillis());
    Logs::Log("{}isError: {}, ErrorMessage: {}", kRequestLog, ToText(reply.Failed()), reply.error);

    // A reply within the answer's bound takes long enough to decipher and parse to be felt, so it is read beside the
    // frames.
    auto updated = OffFrame::Start<std::optional<Updated>>(
        [body = std::make_shared<const MaybeText>(reply.Failed() ? std::nullopt : MaybeText(std::move(reply.body))),
         stored = std::make_shared<const Feeds>(std::move(stored)),
         pair = CryptoUtil::LibraryPair()] { return UpdatedList(*body, pair, *stored); });
    co_await updated.Finished();
    if (!updated.Outcome()) Logs::Log("{}Could not read the reply: {}", kRefreshLog, updated.Failure());
    if (std::optional<Updated> list = std::move(updated.Outcome()).value_or(std::nullopt)) {
        State& state = PerRun<State>();
        state.finalList.emplace(std::move(list->feeds));
        state.Write([printed = list->printed] { return *printed; });
        NewsFeed::DownloadImages(std::move(list->pictures));
    }
    CallBack(callback, std::string(kRefreshLog) + "Callback Method in Null", NewsFeedManager::GetNewsFeedList());
}

}  // namespace

void NewsFeedManager::GetUpdatedNewsFeedList(OnNewsFeedUpdateProcessComplete callback) {
    VKHostManager::Run(ReadServerNewsFeedData(std::move(callback)));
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
    PerRun<State>().WaitForWrite();
    return ReadStoredList(ListPath());
}

void NewsFeedManager::SaveNewsFeedDataToLocalStorage() {
    constexpr const char* kLog = "NewsFeedManager.SaveNewsFeedDataToLocalStorage()->>";
    State& state = PerRun<State>();
    if (state.finalList) {
        state.Write(
            [feeds = std::make_shared<const Feeds>(*state.finalList)] { return JsonHelper::SerializeObject(*feeds); });
        Logs::Log("{}News Feed Data handed over to be written", kLog);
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
