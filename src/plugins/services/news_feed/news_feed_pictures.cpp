#include <deque>
#include <unordered_set>

#include "plugins/network/network_util.h"
#include "plugins/network/picture_refusals.h"
#include "plugins/root/frame_share.h"
#include "plugins/root/off_frame.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/services/news_feed/news_feed.h"

namespace wick::plugins::newsfeed {
namespace {

// The pictures asked for and not yet fetched, in order. A list may hold thousands of feeds, and a screen may ask for
// the pictures it lacks each time it is shown, so an address is in it once however often it is asked for.
struct Asked {
    std::deque<std::string> waiting;
    std::unordered_set<std::string> pending;  // waiting or being fetched
    std::vector<RoutineHandle> fetchers;
};

// Takes the waiting pictures one after another, one of `kPicturesAtOnce` that do so side by side. One that is cached
// costs only a look at the disk, so a long run of those is taken in the frames' shares.
Routine Fetcher() {
    for (;;) {
        if (FrameShare::IsSpent()) co_await NextFrame();
        Asked& asked = PerRun<Asked>();
        if (asked.waiting.empty()) co_return;
        std::string url = std::move(asked.waiting.front());
        asked.waiting.pop_front();
        co_await NewsFeed::DownloadImage(url);
        PerRun<Asked>().pending.erase(url);
    }
}

void StartFetchers(Asked& asked) {
    std::erase_if(asked.fetchers, [](const RoutineHandle& fetcher) { return !fetcher.IsRunning(); });
    const Ref<Component> host = VKHostManager::hostComponent();
    if (!host) {
        Log::Warning("The plug-in library has not been started, so it cannot fetch the news pictures");
        return;
    }
    while (asked.fetchers.size() < NewsFeed::kPicturesAtOnce && !asked.waiting.empty()) {
        asked.fetchers.push_back(host->StartRoutine(Fetcher()));
    }
}

}  // namespace

void NewsFeed::DownloadImages(std::vector<std::string> urls) {
    Asked& asked = PerRun<Asked>();
    for (std::string& url : urls) {
        if (PictureRefusals::IsRefused(url) || !asked.pending.insert(url).second) continue;
        asked.waiting.push_back(std::move(url));
    }
    StartFetchers(asked);
}

Routine NewsFeed::DownloadImage(std::string url) {
    constexpr const char* kLog = "NewsFeed.DownloadImage()->>";
    const std::string path = GetFilePath(url);
    if (path.empty()) {
        Logs::Log("{}Unable to download file FilePath is Null Or Empty", kLog);
        co_return;
    }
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
    // The write is synced, and a busy disk makes that long, so it is done beside the frames.
    auto saved = OffFrame::Start<bool>([path, body = std::make_shared<const std::string>(std::move(response.body))] {
        return Util::WriteFile_Bytes(path, *body);
    });
    co_await saved.Finished();
    Logs::Log("{}FileSaved for Url: {}, result: {}", kLog, url, ToText(saved.Outcome().value_or(false)));
}

}  // namespace wick::plugins::newsfeed
