#pragma once

#include <functional>
#include <vector>

#include "plugins/services/news_feed/news_feed.h"

namespace wick::plugins::newsfeed {

/// Keeps the list of feeds on the device, and brings it up to date from the server, which sends only what changed.
class NewsFeedManager {
public:
    using Feeds = std::vector<NewsFeed>;
    using OnNewsFeedUpdateProcessComplete = std::function<void(const std::optional<Feeds>&)>;

    /// Calls back once, in a later frame, with GetNewsFeedList.
    static void GetUpdatedNewsFeedList(OnNewsFeedUpdateProcessComplete callback);
    /// The feeds that may be shown, by position. None until a reply has been read in this run.
    static std::optional<Feeds> GetNewsFeedList();
    /// A refresh, and the purge.
    static void Initialize();
    /// Deletes every file of the service, the list too, that has gone unread for 15 days.
    static void DeleteNewsFeedImages();

    static std::string GetNewsFeedFolderPath() { return Util::CombinePersistancePath("NewsFeedData/"); }
    /// Waits for the list last handed over to be written, then reads the file.
    static std::optional<Feeds> GetLocalSavedNewsFeeds();
    /// Hands the list over to be written beside the frames, in place of any not yet written.
    static void SaveNewsFeedDataToLocalStorage();
    static void StoreFlag(int feedId, bool NewsFeed::*flag, bool value);
};

}  // namespace wick::plugins::newsfeed
