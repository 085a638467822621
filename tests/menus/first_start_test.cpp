/*
 * Plays a new profile's first minutes by touch: the age gate, the consent, the daily bonus and the
 * home menu, up to the loading of a match. Most tests use the shared fixture, which is already on
 * the agreement screen when a test body starts. The test of window shapes builds its own sessions,
 * since the size is given in their options. The way in has a fixed order, a year, Confirm, Accept,
 * then Claim, and the tests try to skip steps, go back, or confirm a blank year.
 */
#include "engine/ui/placement.h"
#include "engine/ui/scroll_view.h"
#include "menus/age_gate/age_gate_manager.h"
#include "menus/menus_fixture.h"
#include "support/engine/test_engine.h"

namespace wick::test {
namespace {

using namespace game;

using FirstStart = Menus;

// Finds the toast by its widget name, widens its rectangle and looks for a tappable widget that
// overlaps it. A missing toast throws, because a plain false would let a test pass with no toast
// on the screen.
bool ToastHidesSomeButton() {
    const std::vector<ui::VisibleWidget> widgets = ui::VisibleWidgets();
    const auto words = std::ranges::find(widgets, "Toast", &ui::VisibleWidget::name);
    if (words == widgets.end()) throw std::runtime_error("no toast");
    // The widget covers the words only, so the pill is taken to reach this far beyond them on both
    // sides. Words 200 wide at x 540 give a pill from 508 to 772.
    constexpr float kPillBeyondWords = 32;
    const Rect pill{words->rect.x - kPillBeyondWords, words->rect.y, words->rect.width + 2 * kPillBeyondWords,
                    words->rect.height};
    return std::ranges::any_of(widgets, [&](const ui::VisibleWidget& widget) {
        return widget.tappable && !ui::IsEmpty(ui::Overlap(widget.rect, pill));
    });
}

TEST_F(FirstStart, LeadsToTheChosenGroundAndTheNextStartOpensAtHomeWithTheCoins) {
    Press({"Earlier", "Confirm", "Accept"});
    EXPECT_EQ(CurrentScreen(), MenuState::DAILY_BONUS);
    const int before = Game().GetCurrentCoins();

    const Vec2 claim = ui::FindTappable("Claim")->rect.Centre();
    session.Tap(claim);
    // The button must already be gone when Tap returns, which leaves a hurried second tap nothing
    // to claim.
    EXPECT_FALSE(ui::FindTappable("Claim"));
    WaitFor(MenuState::MAIN_MENU);
    const int coins = Game().GetCurrentCoins();
    EXPECT_EQ(coins, before + Game().GetDayReward(0));

    session.Restart();
    WaitFor(MenuState::MAIN_MENU);
    // Reaching the main menu again without a press shows that no second bonus was offered, and the
    // exact total on the screen shows that the coins were kept.
    EXPECT_TRUE(Shows(ToText(coins)));

    Press({"Quick Match", "Play"});
    EXPECT_EQ(CurrentScreen(), MenuState::STADIUM_SELECTION);
    Press({"Play"});
    // How many dots are shown depends on the moment of looking, so any of the three texts will do.
    EXPECT_TRUE(Shows("LOADING.") || Shows("LOADING..") || Shows("LOADING..."));
    EXPECT_TRUE(session.StepUntil([] { return Scenes::IsLoaded("InGame"); }));
}

// Beneath the bonus lies only the blank page that the menus open on, which the player could leave only by quitting.
TEST_F(FirstStart, TheBackKeyCannotSkipTheConsentOrTheBonus) {
    Back();
    EXPECT_EQ(CurrentScreen(), MenuState::LEGAL_AGREEMENT);
    EXPECT_TRUE(Journalled("toast", "Back key will not work on this screen"));
    Press({"Earlier", "Confirm", "Accept"});
    Back();
    EXPECT_EQ(CurrentScreen(), MenuState::DAILY_BONUS);
    EXPECT_TRUE(Journalled("toast", "Back key will not work on this screen"));
    EXPECT_TRUE(ui::FindTappable("Claim"));
}

TEST_F(FirstStart, TheBackKeysToastHidesNoButtonOfTheAgeGateTheConsentOrTheBonus) {
    // A year first, so that the age gate's confirmation is live.
    for (const char* next : {"Earlier", "Confirm", "Accept"}) {
        Press({next});
        SCOPED_TRACE(next);
        Back();
        EXPECT_FALSE(ToastHidesSomeButton());
        // Three seconds let this toast go before the next screen is tried, so that the next look
        // is at the toast of its own Back.
        session.Step(3 * kFramesPerSecond);
    }
}

// The main menu's free coins reach the middle of the title bar unless the window is wider than 16:9.
TEST(HomeScreen, ItsToastHidesNoButtonAtAnyShapeOfWindow) {
    // The shapes are 4:3, 16:9 and 21:9 at one height, so only the room across the title bar
    // changes.
    for (const auto& [width, height] : {std::pair{960, 720}, {1280, 720}, {1680, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        playtest::SessionOptions options;
        options.width = width;
        options.height = height;
        options.deviceSettings["adverts"] = "none";  // so that the free coins answer with a toast
        options.lowestPrinted = Log::Level::Fault;
        playtest::Session session(options);
        ASSERT_TRUE(session.StepUntil([] { return CurrentScreen() == MenuState::LEGAL_AGREEMENT; }));
        for (const char* next : {"Earlier", "Confirm", "Accept", "Claim", "FreeCoins"}) {
            // Settling comes before the press here, unlike in the fixture, so that only the two
            // frames below lie between the last press and the look at its toast.
            session.Step(20);
            session.Press(next);
        }
        session.Step(2);
        EXPECT_FALSE(ToastHidesSomeButton());
        EXPECT_EQ(Log::FaultCount(), 0);
    }
}

TEST_F(FirstStart, NothingCanBeAcceptedUntilARealYearIsChosen) {
    for (const char* words : {"Accept", "Confirm"}) EXPECT_FALSE(ui::FindTappable(words)) << words;
    // One step on and one step back leave the wheel on its blank row, which is no year, so Confirm
    // must be dead again.
    Press({"Later", "Earlier"});
    EXPECT_FALSE(ui::FindTappable("Confirm"));
}

TEST_F(FirstStart, OneStepEitherSideOfTheBlankRowDividesChildrenFromAdults) {
    const struct {
        const char* arrow;
        // With 2026 as the present year, Later lands on 2014 and gives 12, and Earlier lands on
        // 2013 and gives 13. Thirteen is thus the lowest age that is not a minor's.
        float age;
        bool minor;
    } cases[] = {{"Later", 12, true}, {"Earlier", 13, false}};
    for (const auto& [arrow, age, minor] : cases) {
        // The first case confirms a year but does not accept the terms, so the gate is expected
        // again after the restart, back on its blank row.
        session.Restart();
        WaitFor(MenuState::LEGAL_AGREEMENT);
        Press({arrow, "Confirm"});
        EXPECT_EQ(AgeGateManager::Age(), age);
        EXPECT_EQ(AgeGateManager::IsMinor(), minor);
        EXPECT_EQ(Journalled("log", "Zaper disable dont ask permission"), !minor);
    }
}

TEST_F(FirstStart, TheWheelWrapsFromThisYearTo1900) {
    // The first step lands on 2014 and the thirteenth on 2026, so the fourteenth wraps round to
    // 1900 and the age is 126.
    for (int step = 0; step < 14; ++step) session.Press("Later");
    Press({"Confirm"});
    EXPECT_EQ(AgeGateManager::Age(), 2026 - 1900);
}

TEST_F(FirstStart, AHeldArrowRepeatsUntilTheFingerLeavesIt) {
    session.Down(ui::FindTappable("Earlier")->rect.Centre());
    session.Step(2 * kFramesPerSecond);
    // Moving off the arrow with the finger still down must stop the repeats, so the two seconds
    // after it add nothing. The first step gives 13 and about nine repeats make it 22, with one
    // either way allowed for timing.
    session.Move({10, 10});
    session.Step(2 * kFramesPerSecond);
    session.Up({10, 10});
    Press({"Confirm"});
    EXPECT_NEAR(AgeGateManager::Age(), 13 + 9, 1);
}

TEST_F(FirstStart, ThePrivacyPolicyCanBeOpenedBeforeAnAgeIsGiven) {
    std::string opened;
    // The opener is replaced before the press, so the address is caught in a string to be looked
    // at.
    Application::SetUrlOpener([&](const std::string& url) { opened = url; });
    Press({"PrivacyLink"});
    EXPECT_TRUE(opened.ends_with("/privacy-policy"));
    EXPECT_TRUE(Shows("WHEN WERE YOU BORN?"));
}

TEST_F(FirstStart, EachLegalTextOpensAtItsTop) {
    const auto topOfText = [] { return FindNode("ReadingView")->GetInChildren<ui::ScrollView>()->Position(); };
    Press({"Earlier", "Confirm", "Privacy"});
    // The drag from 500 to 300 must really scroll the first text, or finding the second one at 0
    // would prove nothing about its being opened at the top.
    session.Down({640, 500});
    session.Move({640, 300});
    session.Up({640, 300});
    EXPECT_GT(topOfText(), 0);
    Press({"Ok", "Terms"});
    EXPECT_EQ(topOfText(), 0);
    EXPECT_FALSE(Shows("PRIVACY POLICY"));
}

}  // namespace
}  // namespace wick::test
