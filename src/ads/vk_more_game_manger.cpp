/*
 * Reads the games to promote from the news feed, finds a banner and an icon for each, and opens
 * the screen that shows them. The feed is requested on the first frame; ReadNewsFeeds then fills
 * the lists, loads what pictures it can and raises OnInitilise. Pictures that still have to be
 * downloaded are picked up by later calls to Reinitialise. The preview picks a game, and
 * ShowMoreGames opens the screen at that same game.
 */
#include "ads/vk_more_game_manger.h"

#include "ads/more_games/more_game_screen.h"
#include "engine/render/texture.h"
#include "plugins/root/plugins_manager.h"
#include "plugins/services/news_feed/news_feed_manager.h"
#include "plugins/util/json_helper.h"

namespace wick::game {
namespace {

using NewsFeed = VKMoreGameManger::NewsFeed;
using plugins::JsonHelper;
using plugins::Logs;
using render::TexturePtr;

constexpr const char* kName = "VKMoreGamesManger";
constexpr const char* kIndexKey = "VK_MG_INDEX";
// The spelling is part of the key under which the count is stored; changing it would lose the
// counts already saved.
constexpr const char* kLaunchCountKey = "VK_MG_LAUCH_CNT";
constexpr float kRereadConfigSeconds = 1;  // by then a newer file may have been downloaded

// Kept apart from the component so that the orientation and the events can be used before the
// component exists.
struct State {
    Ref<VKMoreGameManger> instance;
    MOREGAMES_ORIENTATION m_MoreGamesOrientation = MOREGAMES_ORIENTATION::POTRIATE;
    Event<> onInitilise, onMoreGameClose;
};

// Where one of a game's two pictures comes from.
struct Picture {
    const char* kind;
    bool isOverridden;
    plugins::MaybeText url;
    const char* packedFolder;
    std::string packedName;

    // With the override on, the picture comes from the feed's url, otherwise from the packed
    // folder. Null means that there is no picture yet, and the caller may ask again.
    TexturePtr Load(const NewsFeed& feed) const {
        if (isOverridden && NewsFeed::IsImageDownloaded(url)) return NewsFeed::GetImage(url);
        if (isOverridden && plugins::IsEmpty(url)) {
            return Missing(feed, "Override image is ON but " + ToLower(kind) + " image is not uploaded for ");
        }
        if (isOverridden) {
            // The download is only started here, so this call still returns null; a later call
            // finds the picture through the first test.
            feed.DownloadImages();
            return Missing(feed, fmt::format("Downloading {} image for ", kind));
        }
        // A game that names no packed picture gets null without a log line.
        if (packedName.empty()) return nullptr;
        // The name is the server's.
        const TexturePtr packed =
            StaysInsideFolder(packedName) ? render::Texture::Load(packedFolder + packedName) : nullptr;
        return packed ? packed
                      : Missing(feed, fmt::format("Error - {} image is not present in Resource folder for ", kind));
    }

    static TexturePtr Missing(const NewsFeed& feed, const std::string& why) {
        Logs::Log("{}: {}{}.............!", kName, why, feed.feedName.value_or(""));
        return nullptr;
    }
};

}  // namespace

VKMoreGameManger::VKMoreGameManger()
    : m_objMoreGamesVTemplate(MoreGameScreenTemplate(MOREGAMES_ORIENTATION::POTRIATE)),
      m_objMoreGamesHTemplate(MoreGameScreenTemplate(MOREGAMES_ORIENTATION::LANDSCAPE)) {}

VKMoreGameManger::~VKMoreGameManger() = default;

Ref<VKMoreGameManger> VKMoreGameManger::Instance() {
    auto& instance = PerRun<State>().instance;
    if (!instance) instance = Node::Create(kName).Add<VKMoreGameManger>();
    return instance;
}

void VKMoreGameManger::Initialize(MOREGAMES_ORIENTATION orientation) {
    // Called for its effect: creating the component is what leads to the feed being read.
    Instance();
    // The orientation is read when the screen is built, so a change shows only after DestroyCanvas
    // has removed a screen already built.
    PerRun<State>().m_MoreGamesOrientation = orientation;
}

MOREGAMES_ORIENTATION VKMoreGameManger::Orientation() {
    return PerRun<State>().m_MoreGamesOrientation;
}

Event<>& VKMoreGameManger::OnInitilise() {
    return PerRun<State>().onInitilise;
}

Event<>& VKMoreGameManger::OnMoreGameClose() {
    return PerRun<State>().onMoreGameClose;
}

void VKMoreGameManger::OnCreate() {
    node().KeepAcrossScenes();
    // Negative stored values become 0. The upper end cannot be checked before the feed has
    // arrived, so CurrentMoreGameIndex does that.
    m_CurMoreGameIndex = std::max(Prefs::GetInt(kIndexKey), 0);
}

void VKMoreGameManger::OnFirstFrame() {
    ReadConfigFile();
    GetNewsFeeds();
}

void VKMoreGameManger::ReadConfigFile() {
    const auto text = plugins::PluginsManager::GetFileData("MoreGames/MoreGameConfig.txt");
    // If the text cannot be parsed, the settings already held stay in force.
    m_MoreGameConfig = JsonHelper::DeserializeObject<VKMoreGameConfig>(text).value_or(m_MoreGameConfig);
}

void VKMoreGameManger::GetNewsFeeds() {
    plugins::newsfeed::NewsFeedManager::GetUpdatedNewsFeedList([self = Ref(this)](const auto& feeds) {
        // The component may be gone when the answer comes, so it is tested first. A missing or
        // empty list leaves the present games in place.
        if (self && feeds && !feeds->empty()) self->ReadNewsFeeds(*feeds);
    });
}

void VKMoreGameManger::ReadNewsFeeds(const std::vector<NewsFeed>& feeds) {
    m_newsFeedList.clear();
    m_MoreGameInfo = {};
    for (const NewsFeed& feed : feeds) {
        // Feeds without a name are dropped here, which lets bIsMoreGameInitilized read the name
        // without a test.
        if (!feed.feedName || !feed.feedName->starts_with("MR_")) continue;
        Logs::Log(">>>>>>>>> VKMoreGameManager NewsFeed feedName >>{}", *feed.feedName);
        auto game = JsonHelper::DeserializeObject<StructGameInfo>(feed.callOfAction);
        if (!game) continue;
        game->Index = feed.position;
        Logs::Log("{}: Game {}: {}", kName, game->Index, JsonHelper::SerializeObject(*game));
        // Both lists grow together, after all the tests, so entry i of one belongs to entry i of
        // the other. Of the feeds MR_A, XX and MR_B, where both MR_ ones parse, MR_B has list
        // index 1. The game's Index field is the feed's position instead and must not be used to
        // look up either list.
        m_newsFeedList.push_back(feed);
        m_MoreGameInfo.GameInfoList.push_back(*game);
    }
    // Pictures at hand are loaded before OnInitilise is raised, so its listeners can already use
    // them.
    Reinitialise();
    CallAfter(kRereadConfigSeconds, [this] { ReadConfigFile(); });
    OnInitilise()();
}

void VKMoreGameManger::Reinitialise() {
    for (int i = 0; i < GameCount(); ++i) {
        StructGameInfo& game = m_MoreGameInfo.GameInfoList[i];
        // Only missing pictures are looked for, so repeated calls keep what is loaded and pick up
        // downloads that have finished since.
        if (!game.m_Image) game.m_Image = GetBannerImage(game, m_newsFeedList[i]);
        if (!game.m_Icon) game.m_Icon = GetIconImage(game, m_newsFeedList[i]);
    }
}

TexturePtr VKMoreGameManger::GetBannerImage(const StructGameInfo& game, const NewsFeed& feed) {
    return Picture{"Banner", game.m_bOverrideBannerImage, feed.urlBanner, "MoreGames/banner_images/",
                   game.m_BannerImageName}
        .Load(feed);
}

TexturePtr VKMoreGameManger::GetIconImage(const StructGameInfo& game, const NewsFeed& feed) {
    return Picture{"Icon", game.m_bOverrideIconImage, feed.urlPreview, "MoreGames/icon_images/", game.m_IconImageName}
        .Load(feed);
}

// Asking has a side effect: with the override on and a url not yet downloaded, it starts the
// download, because it goes through the same path as loading the picture.
bool VKMoreGameManger::IsBannerImageDownloaded(const StructGameInfo& game, const NewsFeed& feed) {
    return GetBannerImage(game, feed) != nullptr;
}

bool VKMoreGameManger::IsIconImageDownloaded(const StructGameInfo& game, const NewsFeed& feed) {
    return GetIconImage(game, feed) != nullptr;
}

bool VKMoreGameManger::bIsMoreGameInitilized() {
    if (GameCount() == 0) return false;
    // Tries the missing pictures once more before judging, so polling this method is enough to
    // notice finished downloads. One game without its banner or icon makes the whole answer false.
    Reinitialise();
    for (int i = 0; i < GameCount(); ++i) {
        const StructGameInfo& game = m_MoreGameInfo.GameInfoList[i];
        if (game.m_Image && game.m_Icon) continue;
        Logs::Log("{}: Error - Does not found {} Image for {}...............!", kName, game.m_Image ? "Icon" : "Banner",
                  *m_newsFeedList[i].feedName);
        return false;
    }
    Logs::Log("{}: Newsfeed images are downloaded.....!", kName);
    return true;
}

TexturePtr VKMoreGameManger::GetMoreGamePreviewImage() {
    if (GameCount() == 0) return nullptr;
    // STATIC takes the stored index, which SetMoreGameShown moves on; otherwise a game is drawn at
    // random on each call.
    const bool rotates = m_MoreGameConfig.m_ThumbnailLogic == MOREGAMES_THUMBNAIL_LOGIC::STATIC;
    // Remembered so that ShowMoreGames opens at the game whose icon was given out. The icon itself
    // may still be null.
    CurrentSelMoreGameIndex = rotates ? CurrentMoreGameIndex() : Random::Cosmetic().Range(0, GameCount());
    Logs::Log("{}: CurrentSelMoreGameIndex = {}", kName, CurrentSelMoreGameIndex);
    return m_MoreGameInfo.GameInfoList[CurrentSelMoreGameIndex].m_Icon;
}

int VKMoreGameManger::CurrentMoreGameIndex() const {
    // The stored index may equal the count after the last game was shown, or exceed it when a new
    // feed is shorter; both give the first game.
    return m_CurMoreGameIndex < GameCount() ? m_CurMoreGameIndex : 0;
}

void VKMoreGameManger::SetMoreGameShown(int index) {
    if (m_MoreGameConfig.m_ThumbnailLogic != MOREGAMES_THUMBNAIL_LOGIC::STATIC || GameCount() == 0) return;
    // Stores the index after the one shown, and at most the count. With 4 games and a stored index
    // of 1, showing game 1 stores 2; showing game 3 stores 4, which CurrentMoreGameIndex reads as
    // 0.
    m_CurMoreGameIndex = std::min(std::max(m_CurMoreGameIndex, index), GameCount() - 1) + 1;
    Prefs::SetInt(kIndexKey, m_CurMoreGameIndex);
}

int VKMoreGameManger::LaunchCnt() {
    return Prefs::GetInt(kLaunchCountKey);
}

void VKMoreGameManger::SetLaunchCnt(int count) {
    Prefs::SetInt(kLaunchCountKey, count);
}

void VKMoreGameManger::ShowMoreGames() {
    if (GameCount() == 0) {
        Logs::Log("More games m_MoreGameInfo is empty");
        return;
    }
    if (m_ObjUICamera) m_ObjUICamera->SetActive(false);
    // The screen is built once and reused until DestroyCanvas. Building it also reloads the
    // banners that DestroyCanvas let go.
    if (!m_ObjMoreGames) {
        const bool isPortrait = Orientation() == MOREGAMES_ORIENTATION::POTRIATE;
        const Template& screen = isPortrait ? m_objMoreGamesVTemplate : m_objMoreGamesHTemplate;
        m_ObjMoreGames = Instantiate(screen).SetName(screen.name);
        Reinitialise();
    }
    bIsMoreGamePopupOn = true;
    m_ObjMoreGames->SetActive(true).Get<MoreGameScreen>()->ShowMoreGames(CurrentSelMoreGameIndex);
    SetMoreGameShown(CurrentSelMoreGameIndex);
}

void VKMoreGameManger::ShowMoreGamesOnLaunch() {
    // The first call of the component's life goes on and later ones return, so a launch is counted
    // once.
    if (std::exchange(bOnceOnLaunch, true)) return;
    SetLaunchCnt(LaunchCnt() + 1);
    const int every = m_MoreGameConfig.m_MoreGameOnLaunchSessionCnt;
    Logs::Log("{}: LaunchCnt :{}", kName, LaunchCnt());
    Logs::Log("{}: m_MoreGameConfig.m_MoreGameOnLaunchSessionCnt : {}", kName, every);
    // With a setting of 3, launches 1 and 2 stop here and launch 3 resets the count and shows the
    // screen. Zero turns the showing off, though launches are still counted.
    if (every == 0 || LaunchCnt() < every) return;
    SetLaunchCnt(0);
    ShowMoreGames();
}

void VKMoreGameManger::DestroyCanvas() {
    // Banners are let go and icons kept, because GetMoreGamePreviewImage gives out icons while the
    // screen is closed.
    for (StructGameInfo& game : m_MoreGameInfo.GameInfoList) game.m_Image = nullptr;
    // The member is cleared as the node is taken, so the next ShowMoreGames builds a new screen.
    // With no screen built, nothing is destroyed.
    if (const Ref<Node> screen = std::exchange(m_ObjMoreGames, nullptr)) screen->Destroy();
}

}  // namespace wick::game
