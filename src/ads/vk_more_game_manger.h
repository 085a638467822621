#pragma once

#include <memory>
#include <vector>

#include "ads/more_games/game_info.h"
#include "engine/engine.h"

namespace wick::plugins::newsfeed {
struct NewsFeed;
}

namespace wick::game {

NAMED_ENUM(MOREGAMES_ORIENTATION, LANDSCAPE, POTRIATE);

/// Turns the news feeds named "MR_..." into promoted games, and opens their carousel. It lives for the run.
class VKMoreGameManger final : public Component {
public:
    using NewsFeed = plugins::newsfeed::NewsFeed;

    VKMoreGameManger();
    ~VKMoreGameManger() override;

    /// Makes the manager when there is none.
    static Ref<VKMoreGameManger> Instance();
    static void Initialize(MOREGAMES_ORIENTATION orientation);
    static MOREGAMES_ORIENTATION Orientation();
    /// Raised after the games have been read.
    static Event<>& OnInitilise();
    static Event<>& OnMoreGameClose();

    /// The node of the menu camera, which is hidden while the carousel is open.
    void SetGUICamera(Ref<Node> camera) { m_ObjUICamera = camera; }
    /// Whether there are games and each has both its pictures. It picks up those that have arrived since it last asked.
    bool bIsMoreGameInitilized();
    /// Chooses the game for the button and the next opening, and gives its icon; none without games.
    std::shared_ptr<render::Texture> GetMoreGamePreviewImage();

    /// Neither opens without games: `bIsMoreGamePopupOn` tells whether the carousel is now open.
    void ShowMoreGames();
    /// Counts this launch, once a run, and opens the carousel when it is due.
    void ShowMoreGamesOnLaunch();

    int CurrentMoreGameIndex() const;
    static int LaunchCnt();
    static void SetLaunchCnt(int count);

    // For the carousel.
    void SetMoreGameShown(int index);
    void DestroyCanvas();

    /// Each starts the feed's downloads when its picture is still to come.
    static std::shared_ptr<render::Texture> GetBannerImage(const StructGameInfo& game, const NewsFeed& feed);
    static std::shared_ptr<render::Texture> GetIconImage(const StructGameInfo& game, const NewsFeed& feed);
    static bool IsBannerImageDownloaded(const StructGameInfo& game, const NewsFeed& feed);
    static bool IsIconImageDownloaded(const StructGameInfo& game, const NewsFeed& feed);

    Template m_objMoreGamesVTemplate, m_objMoreGamesHTemplate;
    Ref<Node> m_ObjMoreGames, m_ObjUICamera;
    int CurrentSelMoreGameIndex = 0;
    bool bIsMoreGamePopupOn = false;
    GameInfoSo m_MoreGameInfo;
    VKMoreGameConfig m_MoreGameConfig;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void ReadConfigFile();
    void GetNewsFeeds();
    void ReadNewsFeeds(const std::vector<NewsFeed>& feeds);
    void Reinitialise();
    int GameCount() const { return static_cast<int>(m_MoreGameInfo.GameInfoList.size()); }

    std::vector<NewsFeed> m_newsFeedList;  // index for index with the games
    int m_CurMoreGameIndex = 0;
    bool bOnceOnLaunch = false;
};

}  // namespace wick::game
