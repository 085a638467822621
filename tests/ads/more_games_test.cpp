/*
 * Drives the screen that advertises other games: a loopback server supplies the feeds, and the
 * tests press, swipe and read which page rests in the middle. Carousel covers turning pages,
 * links, the page chosen at opening and when the pictures count as ready. Another test opens the
 * screen inside the whole game to watch the back key, and the last one checks a separate endless
 * row.
 */
#include "ads/more_games/infinit_scritp.h"
#include "ads/more_games/more_game_screen.h"
#include "menus/theme/view.h"
#include "support/test_game.h"
#include "support/test_library.h"
#include "support/widgets.h"

namespace wick::test {
namespace {

using namespace game;

JsonValue Feed(int id, const std::string& picture, const std::string& link = "https://store.invalid/game") {
    const StructGameInfo game{.m_IconImageName = picture,
                              .m_BannerImageName = picture,
                              .m_bShowAd = id == 1,
                              .m_GooglePlayStoreLink = link,
                              .m_DownloadBtnTxt = "Get " + picture};
    // callOfAction is a string that itself holds JSON, hence the dump inside the object.
    return JsonValue::Object{
        {"feedId", id}, {"position", id}, {"feedName", "MR_" + picture}, {"callOfAction", ToJson(game).Dump()}};
}

JsonValue::Array ThreeGames() {
    return {Feed(0, "comet_courier"), Feed(1, "lantern_regatta", "market://details?id=lantern"),
            Feed(2, "orchard_tumble", "file:///etc/passwd")};
}

void ServeFeeds(LoopbackServer& server, const JsonValue::Array& feeds) {
    server.On("/feeds", FeedsReply(JsonValue().Set("newsFeeds", feeds)));
}

// The page in the middle of the window, once it has come to rest there.
int CentredPage() {
    const auto screen = FindComponent<MoreGameScreen>();
    const auto pages = screen->m_ScrollViewParent->Children();
    ui::ArrangeCanvasOf(*pages.front());
    const float left = screen->m_ScrollViewParent->Get<ui::Box>()->area.x;
    const float middle = screen->m_snapCont->box().area.width / 2;
    for (const Node* page : pages) {
        // Page areas are relative to the scrolled parent, so its left edge is added. Within 5
        // units of the viewport's middle counts as centred, and -1 means that no page has come to
        // rest there.
        if (std::abs(left + page->Get<ui::Box>()->area.Centre().x - middle) <= 5) return page->SiblingIndex();
    }
    return -1;
}

class Carousel : public Library {
protected:
    void Begin(const JsonValue::Array& feeds, const std::string& config = R"({"m_ThumbnailLogic": 1})",
               MOREGAMES_ORIENTATION orientation = MOREGAMES_ORIENTATION::LANDSCAPE) {
        ServeFeeds(server, feeds);
        ServeDataFiles({{"MoreGames/MoreGameConfig.txt", config}});
        Start();
        VKMoreGameManger::Initialize(orientation);
        Settle();
    }
    static VKMoreGameManger& Manager() { return *VKMoreGameManger::Instance(); }
    void Open() {
        Manager().GetMoreGamePreviewImage();
        Manager().ShowMoreGames();
        engine.Step(2);
    }
    int After(std::string_view button) {
        Press(engine, button);
        engine.StepSeconds(1);
        return CentredPage();
    }
    int AfterSwipe(float pixels) {
        // A positive distance drags to the right and so towards the previous page; the four
        // seconds let the scrolling settle.
        engine.Drag({640, 400}, {640 + pixels, 400});
        engine.StepSeconds(4);
        return CentredPage();
    }
};

TEST_F(Carousel, ArrowsGoRoundAndSwipesStopAtTheEnds) {
    for (const auto orientation : AllValues<MOREGAMES_ORIENTATION>()) {
        Begin(ThreeGames(), R"({"m_ThumbnailLogic": 1})", orientation);
        Manager().ShowMoreGames();
        // On the first page a swipe back changes nothing, while Left goes round to page 2; there a
        // swipe forward stops as well.
        EXPECT_EQ(AfterSwipe(200), 0);
        EXPECT_EQ(After("Left"), 2);
        EXPECT_EQ(AfterSwipe(-200), 2);
        EXPECT_FALSE(Shows("AD"));
        EXPECT_EQ(AfterSwipe(60), 1);
        EXPECT_TRUE(Shows("AD"));
        EXPECT_EQ(After("Right"), 2);
        EXPECT_EQ(After("Right"), 0);
    }
}

TEST_F(Carousel, AlsoTurnsWithABlendThatJumpsAndFindsTheNearestPageAfterAFling) {
    Begin(ThreeGames());
    Open();
    SnapController& snap = *FindComponent<SnapController>();
    snap.m_lerp = 5;
    EXPECT_EQ(After("Right"), 1);
    snap.m_findMin = true;
    // With m_findMin the nearest page wins: 20 pixels fall back to page 1, 300 reach page 0.
    EXPECT_EQ(AfterSwipe(20), 1);
    EXPECT_EQ(AfterSwipe(300), 0);
    snap.StartRoutine(snap.SnapToHorzontailInTime(2, 0.5f));
    engine.StepSeconds(1);
    EXPECT_EQ(snap.CurrentSelectedIndex(), 2);
}

TEST_F(Carousel, OpensWebAndStoreLinksOnly) {
    Begin(ThreeGames());
    Open();
    for (const auto& [button, link] : {std::pair{"Get comet_courier", "https://store"},
                                       {"Get lantern_regatta", "market://"},
                                       {"Get orchard_tumble", ""}}) {
        Press(engine, button);
        // The first two links must appear in an openUrl call; the third game carries a file link,
        // which must not be opened.
        EXPECT_EQ(Journalled("platform", std::string("openUrl\",\"arguments\":[\"") + link), *link != '\0') << button;
        After("Right");
    }
}

TEST_F(Carousel, TheStaticChoiceGoesThroughTheGamesOnceAcrossRuns) {
    // Each round is a new run that opens on the next game; after the third the choice returns to
    // page 0 and stays there.
    for (const int expected : {0, 1, 2, 0, 0}) {
        Begin(ThreeGames());
        Open();
        EXPECT_EQ(CentredPage(), expected);
    }
}

TEST_F(Carousel, IsReadyOnlyWhenEveryGameHasItsPictures) {
    JsonValue downloaded = Feed(5, "");
    downloaded.Set("callOfAction", R"({"m_bOverrideBannerImage": true, "m_IconImageName": "comet_courier"})");
    server.On("/banner", PictureReply());
    // A feed with unreadable contents is left out without spoiling the rest. A picture name with a
    // path in it, a feed name without MR_ and a banner with no address to come from each keep the
    // screen from being ready.
    const struct {
        JsonValue::Array feeds;
        bool ready;
    } cases[] = {
        {{Feed(0, "comet_courier"), Feed(1, "").Set("callOfAction", "not an object")}, true},
        {{Feed(0, "comet_courier"), Feed(1, "../banner_images/comet_courier")}, false},
        {{Feed(0, "comet_courier").Set("feedName", "News")}, false},
        {{downloaded}, false},
        {{JsonValue(downloaded).Set("urlBanner", server.Url("/banner"))}, true},
    };
    for (const auto& [feeds, ready] : cases) {
        // Pictures downloaded for an earlier row could otherwise make a later one ready.
        std::filesystem::remove_all(PluginFolder() / "NewsFeedData");
        Begin(feeds);
        EXPECT_EQ(Manager().bIsMoreGameInitilized(), ready) << JsonValue(feeds).Dump();
    }
    Open();
    // The last row has a single game, so there is nothing to turn to.
    EXPECT_FALSE(Shows("Right") || Shows("Checkmark"));
}

TEST_F(Carousel, DoesNotOpenWithoutGames) {
    Begin({});
    Open();
    EXPECT_FALSE(Manager().bIsMoreGamePopupOn || Shows("MORE GAMES"));
}

TEST(CarouselInTheGame, OpensFromHomeAndOnItsLaunchAndKeepsTheBackKeyToItself) {
    LoopbackServer server;
    ServeFeeds(server, ThreeGames());
    // With this count stored, the first launch stays on the home screen and the one after Restart
    // opens the carousel by itself.
    TestGame game({.prefs = {{"VK_MG_LAUCH_CNT", 3}},
                   .deviceSettings = {{"reachable", "true"}, {"newsFeedPluginUrl", server.Url("/feeds")}}});
    const auto closesByTheBackKey = [&] {
        const bool wasOpen = game.CanPress("Right") && !game.Shows("MAIN MENU");
        game.Back();
        return wasOpen && game.CanPress("Quick Match");
    };
    game.Press({"MoreGames"});
    EXPECT_TRUE(closesByTheBackKey());
    game.Restart();
    EXPECT_TRUE(closesByTheBackKey());
    game.Back();
    EXPECT_TRUE(game.Shows("Do you want to exit"));
}

TEST(EndlessRow, BringsItemsRoundWithoutMovingThoseInView) {
    TestEngine engine;
    const theme::View view(Node::Create("Viewport"));
    view.node().Add<ui::Canvas>();
    const theme::View row = view.Group("Row").At(ui::Anchor::Left, 0, 0, 0, 100).Row(10).FitWidth();
    for (int i = 0; i < 8; ++i) row.Shape(ToText(i), kWhite).Size(90, 100);
    auto& endless = view.node().Add<InfinitScritp>();
    endless.content = row;
    endless.SetObjeItemSize();

    // Each item takes 90 + 10 = 100. The row moves to -350, two items go from the front to the
    // end, and the row is set forward by 200 to -150, so item 3 stays at -50.
    endless.OnDrag({.delta = {-350, 0}});
    EXPECT_EQ(row.node().Child(0).Name(), "2");
    EXPECT_EQ(row.box().position.x, -150);
    // Now -150 + 400 = 250; one item returns to the front and the row steps back by 100 to 150,
    // which leaves item 2 at 250.
    endless.OnDrag({.delta = {400, 0}});
    EXPECT_EQ(row.node().Child(0).Name(), "1");
    EXPECT_EQ(row.box().position.x, 150);
}

}  // namespace
}  // namespace wick::test
