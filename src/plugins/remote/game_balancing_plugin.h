#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "plugins/util/util.h"

namespace wick::plugins {

class NewsFeed;
using NewsFeedList = std::vector<std::shared_ptr<NewsFeed>>;

/// The entry to the remote game variables and the data files. Main thread only.
class GameBalancingPlugin {
public:
    using OnGameBalancingFilesQueryComplete = std::function<void(bool requiredFileChanged)>;
    using OnNewsFeedDownload = std::function<void(const std::optional<NewsFeedList>& list, bool isNewsFeedAvail)>;

    /// Raised once a start, when the variables can be read. Downloads may still be running.
    static Event<>& OnGameBalancingInitializeComplete();
    /// Raised only when a download completes the set; test IsAllRequiredFilesDownload as well.
    static Event<>& OnAllRequiredFilesDownloadComplete();
    static Event<const std::string&>& OnFileDownloadComplete();

    /// Takes the server's answer, or else the last one, or else the packed one. `callback` joins the event above, so it
    /// is called whatever fails; offline that happens before this returns.
    static void Initialize(const std::string& language, bool shouldDownloadNewsFeedImages,
                           std::function<void()> callback, bool isNewsFeedsEnabled);
    static bool IsBuildVersionChanged();

    static MaybeText GetVariableValue(const std::string& variableName);
    template <class T>
    static T GetVariableValue(const std::string& variableName, T defaultValue) {
        return Util::ConvertStringTo(GetVariableValue(variableName), std::move(defaultValue));
    }

    static MaybeText GetFileData(const std::string& fileName, bool isLocalFileEncrypted = false);
    static MaybeText GetFileData_Bytes(const std::string& fileName, bool isLocalFileEncrypted = false);
    /// The packed copy, even when a newer one has been downloaded.
    static MaybeText GetDefaultFileData(const std::string& fileName, bool isLocalFileEncrypted = false);

    static bool IsAllRequiredFilesDownload();
    static bool IsAllRequiredFilesDownloadComplete();
    static bool IsAllFilesDownloaded();
    static bool IsFileChangeOnServer(const std::string& fileName);
    static void IsAnyRequiredFileChangeOnServer(const OnGameBalancingFilesQueryComplete& callback);
    static void DownloadNonRequiredFiles();
    /// For the library: brings IsAllRequiredFilesDownload up to date, and gives it.
    static bool RefreshAllRequiredFilesDownload();
};

}  // namespace wick::plugins
