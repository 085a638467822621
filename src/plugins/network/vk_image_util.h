#pragma once

#include <functional>
#include <vector>

#include "plugins/util/util.h"

namespace wick::plugins {

/// A disk cache of pictures by address. Each is downloaded once, and deleted when it has long gone unread.
class VKImageUtil {
public:
    /// With how many of the pictures are now in the cache.
    using OnDownloaded = std::function<void(int successCount)>;

    /// None for an empty address.
    static MaybeText GetImagePath(const std::string& url);
    static bool IsImageDownloaded(const std::string& url);
    static void DeleteImage(const std::string& url);

    /// Downloads the picture when it has to. Calls back with none when that fails.
    static void GetImageFromUrl(const std::string& url, std::function<void(const TexturePtr&)> callback);
    /// From the cache alone.
    static TexturePtr GetImageFromUrl(const std::string& url, bool highQuality, bool shouldCompress);

    /// One after another.
    static void DownloadImagesFromUrl(std::vector<std::string> urls, OnDownloaded callback);
    static Routine DownloadImagesFromUrlRoutine(std::vector<std::string> urls, OnDownloaded callback);

    /// Despite its name, true when the index knows the answer's entity tag.
    static bool IsFileChangedOnServer(const std::string& url, const net::Response& request);
};

}  // namespace wick::plugins
