#pragma once

#include <array>
#include <memory>

#include "plugins/util/util.h"

namespace wick::plugins {

NAMED_ENUM(FeedImage, Banner, Thumbnail, Preview);

/// One promotional item of the game-variable answer, with its three pictures and its two stored flags.
class NewsFeed : public std::enable_shared_from_this<NewsFeed> {
public:
    static constexpr const char* FOLDER_NEWS_FEED_DATA = "/News_Feeds_Images";

    explicit NewsFeed(const JsonValue& record);

    /// What tells one edition of an item from another. Any thread: it is read from the record alone, as the item reads
    /// it, without building the item.
    struct Edition {
        int id;
        float version;
        std::string language;
    };
    static Edition EditionOf(const JsonValue& record);

    /// Every item has a folder in here, named by its id.
    static std::string ImagesFolder();
    const std::string& Url(FeedImage kind) const;
    std::string ImagePath(FeedImage kind) const;
    bool IsImageDownloaded(FeedImage kind) const { return Util::IsFileExist(ImagePath(kind)); }
    /// A new texture from the cached file.
    TexturePtr GetImage(FeedImage kind) const { return Util::LoadTextureFromFile(ImagePath(kind)); }
    /// The item's own texture: none until a download has loaded it.
    const TexturePtr& Texture(FeedImage kind) const { return textures.at(ToInt(kind)); }

    void DownloadImages(bool shouldLoadInMemory);
    Routine DownloadImage(FeedImage kind, bool shouldLoadInMemory);
    void DestroyTextures() { textures = {}; }

    // The flags are stored under the item's name, not its id.
    bool GetCanShowFlagValue() const;
    void SetCanShowFlag(bool value);
    void Reset_CanShowFlag();
    void SetIsNewFlag(bool value);
    void ManageIsNewFlag();
    void DeleteStoredIsNewFlagValue() const;

    std::string ToString() const;

    int id, position;
    float version;
    std::string name, urlThumbnail, urlBanner, urlPreview, callOfAction, language;
    bool isNewsFeedNew, isExternalUrl, canShow;
    /// Named by the id and the language, and made when the item is built, before any picture arrives.
    std::string newsFeedLocalDataFolder;
    JsonValue serverNewsFeedData;  // whole, so that the list can be written back

private:
    std::array<TexturePtr, 3> textures;
};

}  // namespace wick::plugins
