#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/record.h"

namespace wick::render {
class Texture;
}

namespace wick::game {

/// How the game on the home screen's button is chosen. STATIC goes through the games once, then stays on the first.
NAMED_ENUM(MOREGAMES_THUMBNAIL_LOGIC, RANDOM, STATIC);

/// Where the two records below are authored, from the project's folder.
inline constexpr const char* kMoreGamesAssetPath =
    "resources/VarnockGamesData/game_variable_api_files/cdn_files/MoreGames";

struct VKMoreGameConfig {
    MOREGAMES_THUMBNAIL_LOGIC m_ThumbnailLogic = MOREGAMES_THUMBNAIL_LOGIC::RANDOM;
    int m_MoreGameOnLaunchSessionCnt = 0;  // the carousel opens by itself on every n-th launch; 0 for never

    RECORD_FIELDS(m_ThumbnailLogic, m_MoreGameOnLaunchSessionCnt)

    bool SaveJson(const std::filesystem::path& assetPath = kMoreGamesAssetPath) const;
};

/// One promoted game: the JSON object in its feed's "callOfAction".
struct StructGameInfo {
    static constexpr Color kUnset{0, 0, 0, 0};

    std::string m_GameName;
    /// An overridden picture comes from the feed; any other is packed under its name.
    bool m_bOverrideIconImage = false, m_bOverrideBannerImage = false;
    std::string m_IconImageName, m_BannerImageName;
    bool m_bShowAd = false;
    std::string m_AppleStoreLink, m_GooglePlayStoreLink, m_AmazonStoreLink, m_SamsungStoreLink;
    int m_GameId = 0;
    std::string m_DownloadBtnTxt;
    Color m_DownloadBtnColor = kUnset, m_DownloadBtnTxtColor = kUnset, m_ArrowColor = kUnset;
    Color m_DotSelectedColor = kUnset, m_DotUnSelectedColor = kUnset, m_CloseBtnColor = kUnset;

    RECORD_FIELDS(m_GameName, m_bOverrideIconImage, m_IconImageName, m_bOverrideBannerImage, m_BannerImageName,
                  m_bShowAd, m_AppleStoreLink, m_GooglePlayStoreLink, m_AmazonStoreLink, m_SamsungStoreLink, m_GameId,
                  m_DownloadBtnTxt, m_DownloadBtnColor, m_DownloadBtnTxtColor, m_ArrowColor, m_DotSelectedColor,
                  m_DotUnSelectedColor, m_CloseBtnColor)

    std::shared_ptr<render::Texture> m_Image, m_Icon;
    int Index = 0;  // the feed's position
};

struct GameInfoSo {
    std::vector<StructGameInfo> GameInfoList;

    RECORD_FIELDS(GameInfoList)

    bool SaveJson(const std::filesystem::path& assetPath = kMoreGamesAssetPath) const;
};

}  // namespace wick::game
