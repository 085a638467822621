#pragma once

#include "plugins/remote/game_variable_api.h"

namespace wick::plugins {

/// One game-variable answer, parsed.
class JsonSchema {
public:
    static constexpr const char* KEY_STATUS = "status";
    static constexpr const char* KEY_GAME_VARIABLE_VERSION = "gameVariableVersion";
    static constexpr const char* KEY_COHORT_ID = "cohortId";
    static constexpr const char* KEY_GAME_VARIABLES = "gameVariables";
    static constexpr const char* KEY_FILES = "files";
    static constexpr const char* KEY_NEWS_FEED_STATUS = "enabled";
    static constexpr const char* KEY_NEWS_FEED = "newsFeeds";
    static constexpr const char* FILE_UPDATED_NEWS_FEED_DATA = "updated_news_feed_data.txt";

    /// Makes the folder of the news pictures, inside which each feed keeps its own, whether or not news came.
    JsonSchema();

    /// None for a name that is absent or null.
    MaybeText GetVariableValue(const std::string& variableName) const;

    /// The required files, or the others when those are all in place.
    void DownloadFiles() const;
    /// Starts the downloads that are due, in order, as many a frame as its share of time allows.
    static void StartFilesDownload(const FileList& fileList);
    /// The packed copy of a data file: the platform's own, or else the common one.
    static MaybeText GetLocalFileData(const std::string& fileName, bool isLocalFileEncrypted);
    static MaybeText GetLocalFileData_Byte(const std::string& fileName);

    /// Drops the pictures and flags of feeds that changed or went, and stores the list (news_feed_list.cpp).
    void UpdateLocalNewsFeedData(bool shouldDownloadNewsFeedImages) const;
    /// The same for the start, which may list thousands: a few items a frame, and the stored list read beside them.
    static Routine UpdateLocalNewsFeedDataInShares(std::optional<NewsFeedList> feeds,
                                                   bool shouldDownloadNewsFeedImages);

    std::string status;
    float gameVariableVersion = -1;
    int cohortId = -1;
    bool newsFeedStatus = false;
    JsonValue gameVariables;
    std::optional<FileList> files;
    FileList requiredFiles, nonRequiredFiles;
    std::optional<NewsFeedList> newsFeedList;
};

}  // namespace wick::plugins
