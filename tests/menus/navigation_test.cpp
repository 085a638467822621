/*
 * Works the menus from the home screen and checks what screen, pop-up, back stack and saved
 * settings result. Some tests touch the widgets as a player would, while others call PushScreen
 * and ShowScreen directly to make changes that fall within one frame. The later tests go over the
 * packed tables for missing names and pictures, hammer the paying buttons, tap at random, and pin
 * down the edge cases of a few helpers.
 */
#include "core/image_type.h"
#include "menus/game_mode_type_panel.h"
#include "menus/main.h"
#include "menus/menus_fixture.h"
#include "menus/pop_up_manager.h"
#include "menus/utility.h"

namespace wick::test {
namespace {

using namespace game;
using enum UIState::MState;
using States = std::vector<MenuState>;

struct Home : Menus {
    // The base constructor has already reached the agreement screen, which is where the presses of
    // GoHome have to begin.
    Home() { GoHome(); }
};

TEST_F(Home, TheBackKeyRetracesTheWayInAndThenOffersToQuit) {
    Press({"Quick Match", "Play"});
    // Play has led on to the choice of stadium, so the first Back returns to Quick Match and the
    // second to the main menu.
    for (const MenuState expected : {QUICK_MATCH, MAIN_MENU}) {
        Back();
        EXPECT_EQ(CurrentScreen(), expected);
    }
    Back();
    EXPECT_TRUE(Shows("Do you want to exit game ?"));
    EXPECT_FALSE(ui::FindTappable("Quick Match"));
    // The key takes the question away without quitting, so it has to be raised once more before
    // Yes can be pressed.
    Back();
    EXPECT_FALSE(PopUpManager::IsPopUpActive());
    EXPECT_FALSE(Application::IsQuitRequested());
    Back();
    // Pressed through the session itself, so that the fixture's settling frames do not follow the
    // request to quit.
    session.Press("Yes");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Home, ABannerComesAndGoesWithItsScreen) {
    for (const char* card : {"Quick Match", "Tournament", "Challenges", "Store", "Options"}) {
        SCOPED_TRACE(card);
        Press({card});
        EXPECT_TRUE(Shows("Sample advert"));
        Back();
        EXPECT_EQ(CurrentScreen(), MAIN_MENU);
        EXPECT_FALSE(Shows("Sample advert"));
    }
    // The wallet is opened on top of Quick Match, and closing it must bring the banner back with
    // the screen beneath.
    Press({"Quick Match", "Wallet"});
    Back();
    EXPECT_TRUE(Shows("Sample advert"));
}

TEST_F(Home, TheBackStackHoldsAStateOnceAndIsNotPoppedForAnUnstackedOne) {
    for (const MenuState state : {STORE, OPTIONS, STORE}) PushScreen(state);
    // The second push of STORE adds no second entry but goes back to the first, dropping the
    // OPTIONS above it.
    EXPECT_EQ(UIMenuController::BackList(), (States{MAIN_MENU, STORE}));

    // ShowScreen changes the screen without stacking it, so going back pops nothing and lands on
    // STORE, which is still the top entry.
    ShowScreen(OPTIONS);
    Main::MyUiMenuControl().ReturnToPreviousState();
    EXPECT_EQ(CurrentScreen(), STORE);

    // Showing the main menu empties the list, its own entry included, so no old way back is left
    // behind it.
    ShowScreen(MAIN_MENU);
    EXPECT_EQ(UIMenuController::BackList(), States{});
}

TEST_F(Home, ChangesWithinAFrameCollapseAndTheScreenBeingLeftIsDeaf) {
    // Until a frame has run, the old screen already refuses taps and the new one is not yet to be
    // seen. The push of MAIN_MENU below comes within the same frame and wins.
    PushScreen(OPTIONS);
    EXPECT_FALSE(ui::FindTappable("Quick Match"));
    EXPECT_FALSE(Shows("OPTIONS"));
    PushScreen(MAIN_MENU);
    session.Step();
    EXPECT_TRUE(ui::FindTappable("Quick Match"));

    PushScreen(HELP);  // which has no panel
    // A state that draws nothing offers no button to leave by, so the key has to lead out of it.
    Back();
    EXPECT_TRUE(ui::FindTappable("Quick Match"));
}

TEST_F(Home, EveryCardAndButtonOpensItsScreen) {
    const std::pair<const char*, MenuState> doors[] = {
        {"QUICKMATCH", QUICK_MATCH}, {"LIVE_EVENT", LIVE_EVENT}, {"CHALLENGE", QUICK_CHALLENGE},
        {"TOURNAMENT", TOURNAMENT},  {"STORE", STORE},           {"SpinToWin", SPIN_TO_WIN},
        {"Options", OPTIONS},
    };
    for (const auto& [door, screen] : doors) {
        Press({door});
        EXPECT_EQ(CurrentScreen(), screen);
        Press({"Back"});
        EXPECT_EQ(CurrentScreen(), MAIN_MENU) << door;
    }
}

TEST_F(Home, ANewPopUpDropsTheOpenOneAndTheBackKeyAnswersNo) {
    std::string heard;
    ShowMessage("First", [&] { heard += "ok "; });
    AskQuestion(
        "Second", [&] { heard += "yes "; }, [&] { heard += "no "; });
    // Second has replaced First without calling its callback, so nothing has been heard yet. The
    // key answers a question with no and a plain message with ok, which makes the whole string "no
    // ok ".
    Back();
    EXPECT_TRUE(PopUpManager::PopUpList().empty());
    ShowMessage("Third", [&] { heard += "ok "; });
    Back();
    EXPECT_EQ(heard, "no ok ");
}

TEST_F(Home, SettingsAreKeptAndTheBattingSwitchesExcludeEachOther) {
    Press({"Options", "Music", "Tap", "Credits"});
    EXPECT_TRUE(Shows("TYPEFACES"));
    EXPECT_FALSE(Shows("Music"));

    session.Restart();
    WaitFor(MAIN_MENU);
    // Read after a restart, so these values must have been saved. One press of Tap leaves
    // controlCount at 1, and the second press below turns it to 0.
    EXPECT_FALSE(Game().IsSfxOn());
    EXPECT_EQ(Game().controlCount, 1);
    Press({"Options", "Tap"});
    EXPECT_EQ(Game().controlCount, 0);
}

TEST_F(Home, EverySideAndModeHasItsNameAndEveryCardItsPicture) {
    const DataHandler tables = DataHandler::Packed();
    for (const CountryInfo& side : tables.m_CountryData) {
        // A translation equal to its key counts as missing, so no side may be named by its bare
        // key.
        EXPECT_NE(ui::localisation::Translate(side.CountryName), side.CountryName);
        EXPECT_TRUE(side.CountryFlag.Texture()) << side.CountryName;
    }
    for (const UIGameModeData& mode : tables.m_UIGameModeData) {
        EXPECT_NE(ui::localisation::Translate(mode.m_GameModeName), mode.m_GameModeName);
        EXPECT_TRUE(mode.m_CardTexture.Texture()) << mode.m_GameModeName;
    }
    // Goes through the values of the enum itself, so one added without a picture of the same name
    // fails here.
    for (const IMAGE_TYPE id : AllValues<IMAGE_TYPE>())
        EXPECT_TRUE(Assets::Find("TEXTURES/" + NameOf(id))) << NameOf(id);
}

TEST_F(Home, TappingAgainDuringEachTransitionChargesTheEntryFeeOnce) {
    Press({"Quick Match"});
    // Changes the overs and the difficulty until the entry costs coins, for three rounds at most.
    // If no paying button has turned up by then, the empty optional in hammer throws.
    for (int step = 0; step < 3 && !ui::FindTappable("PayCoins"); ++step) Press({"Overs", "Difficulty"});
    const int before = Game().GetCurrentCoins();
    const auto hammer = [&](const char* button) {
        // The widget is looked up once and kept, so the later taps land on the same spot even when
        // the button has gone or another has taken its place.
        const ui::VisibleWidget widget = ui::FindTappable(button).value();
        for (int tap = 0; tap < 4; ++tap) session.Tap(widget.rect.Centre());
        session.Step(kFramesToSettle);
        return widget.text;
    };
    // The fee is read from the button's own text, so the test holds whichever overs and difficulty
    // were reached.
    const int fee = ParseInt(hammer("PayCoins")).value();
    hammer("Play DELHI");
    ASSERT_TRUE(session.StepUntil([] { return Scenes::IsLoaded("InGame"); }));
    EXPECT_EQ(Game().GetCurrentCoins(), before - fee);
}

TEST_F(Home, HurriedTapsNeverFaultOverspendOrStrandThePlayer) {
    // The seed is fixed, so that a failing run can be repeated.
    RandomSource luck(7);
    for (int tap = 0; tap < 400; ++tap) {
        // A match that is loading, or a request to quit, ends the walk through the menus, so the
        // game is started again and brought home.
        if (Game().isLoading || Application::IsQuitRequested()) {
            ASSERT_EQ(Log::FaultCount(), 0);
            session.Restart();
            WaitFor(MAIN_MENU);
        }
        std::vector<ui::VisibleWidget> controls;
        // A transition may leave nothing to tap for some frames, so this waits for a control or
        // for a match to load. If neither comes, the player is stranded and the test fails with
        // the name of the screen.
        ASSERT_TRUE(session.StepUntil([&] {
            controls = ui::VisibleWidgets();
            std::erase_if(controls, [](const ui::VisibleWidget& widget) { return !widget.tappable; });
            return !controls.empty() || Game().isLoading;
        })) << "nothing to press on "
            << NameOf(CurrentScreen());
        if (Game().isLoading) continue;

        const Vec2 place = luck.Pick(controls).rect.Centre();
        session.Tap(place);
        if (luck.Value() < 0.3f) session.Tap(place);
        if (luck.Value() < 0.1f) session.Back();
        // This is less than the fixture's twenty settling frames, so taps can also land in the
        // middle of a transition.
        session.Step(luck.Range(0, 12));
        ASSERT_GE(Game().GetCurrentCoins(), 0);
    }
}

TEST(MenuHelpers, KeepTheirOddEdges) {
    // Hours are not carried over into days and the fraction of a second is cut off: 93784.9
    // seconds give 26 hours, 3 minutes and 4 seconds.
    EXPECT_EQ(CardCountdownText(26 * 3600 + 3 * 60 + 4.9), "26H:03M:04S");
    EXPECT_EQ(FloatExtension::Repeat(-1, 0, 10), 9);
    // Only one length of the range is taken off, so 25 gives 15 and not the 5 of a full wrap.
    EXPECT_EQ(FloatExtension::Repeat(25, 0, 10), 15);
    // Letters after the digits make the whole text invalid, so the fallback 7 comes back and not
    // 12. Spaces round an enum's name, by contrast, do no harm.
    EXPECT_EQ(Utility::ParseStrToInt("12a", 7), 7);
    EXPECT_EQ(Utility::ParseEnum(eTeam::NONE, " ENGLAND "), eTeam::ENGLAND);
    // It is the right axis that is turned towards the given direction, not the forward one.
    EXPECT_LT(Distance(Utility::XLookRotation({}, kForward) * kRight, kForward), 1e-4f);
}

}  // namespace
}  // namespace wick::test
