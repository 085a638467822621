/*
 * Pauses staged matches and checks that the clock stays at 0 through the screens of the pause menu
 * until the player resumes or leaves. Most tests begin with the menu already open. Two build their
 * own matches, to pause at the pitch view or with the ball in flight. The others cover what must
 * be let go of or restored on the way out: the pop-ups, the time scale, and the stadium's textures
 * and meshes.
 */
#include "core/navigation.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspection.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/roles.h"
#include "menus/pop_up_manager.h"
#include "menus/utility.h"
#include "modes/stadium_manager.h"
#include "support/test_match.h"

#include <gtest/gtest.h>

namespace wick::test {
namespace {

using namespace game;

// The pictures and meshes of the stadium that someone still holds.
std::vector<std::string> GroundAssetsHeld() {
    // Textures come first and meshes after them, and only paths under Grounds/ are kept. The
    // callers compare the results as whole vectors, so the order counts too.
    std::vector<std::string> held = render::Texture::Loaded();
    std::ranges::copy(render::Mesh::Loaded(), std::back_inserter(held));
    std::erase_if(held, [](const std::string& path) { return !path.starts_with("Grounds/"); });
    return held;
}

struct Paused : testing::Test {
    // The match is a member and so is built before this body runs. The key then pauses it, and a
    // test starts with the pause menu open.
    Paused() { Back(); }

    void Back() {
        match.session.Back();
        match.session.Step(10);
    }
    void Press(std::string_view words) {
        match.session.Press(words);
        match.session.Step(10);
    }

    TestMatch match;
};

TEST_F(Paused, EachScreenOfThePauseMenuReturnsToItWithTheClockStillStopped) {
    const std::pair<const char*, MenuState> items[] = {
        {"Help", MenuState::OPTIONS}, {"Scoreboard", MenuState::SCOREBOARD}, {"Store", MenuState::STORE}};
    for (const bool byKey : {true, false}) {
        for (const auto& [item, screen] : items) {
            SCOPED_TRACE(item);
            Press(item);
            EXPECT_EQ(CurrentScreen(), screen);
            EXPECT_FALSE(ui::FindTappable("Resume"));
            // The three screens are left once by the key and once by their own button, and both
            // ways must lead to the same menu.
            byKey ? Back() : Press("Back");
            EXPECT_EQ(CurrentScreen(), MenuState::INGAME_SCORE);
            EXPECT_EQ(Time::Scale(), 0);
        }
    }
    // After six visits to other screens a single Resume must be enough, so none of them may have
    // left a pop-up behind.
    Press("Resume");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(PopUpManager::IsPopUpActive());
}

TEST(PausedPitchView, ResumeIsNotTheTapThatCallsTheBowlerIn) {
    for (const ePlayMode mode : {ePlayMode::BAT_ONLY, ePlayMode::BOWL_ONLY}) {
        SCOPED_TRACE(NameOf(mode));
        TestMatch match({.plan = {.mode = mode, .skill = playtest::Skill::Idle}});
        match.session.Step(60);  // the pitch view takes taps by now
        ASSERT_EQ(TheMatch().currentState, INGAME_STATES::SHOW_PITCH);
        match.session.Back();
        match.session.Step(10);
        match.session.Press("Resume");
        // These frames give a tap that slipped through to the pitch view the time to show itself
        // by changing the state.
        match.session.Step(60);
        EXPECT_EQ(TheMatch().currentState, INGAME_STATES::SHOW_PITCH);
        EXPECT_FALSE(PopUpManager::IsPopUpActive());
    }
}

// Paused with the ball on its way, the tap on a screen of the pause menu is no swipe, and the clock stays stopped
// behind that screen and on the way back to the menu.
TEST(PausedDelivery, AScreenOfThePauseMenuNeitherPlaysAShotNorStartsTheClock) {
    for (const char* item : {"Help", "Store"}) {
        SCOPED_TRACE(item);
        TestMatch match;
        match.Release();
        match.session.Back();
        match.session.Step(10);
        // Noted once the clock has stopped and compared exactly below, since with the clock at 0
        // the ball may not move even slightly.
        const Vec3 ball = TheBall().node().Position();
        const BATSMAN_STATES stance = TheStriker().currentState;

        match.session.Press(item);
        match.session.Step(45);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(TheStriker().currentState, stance);
        EXPECT_EQ(TheBall().node().Position(), ball);

        match.session.Back();
        match.session.Step(10);
        EXPECT_EQ(CurrentScreen(), MenuState::INGAME_SCORE);
        EXPECT_TRUE(PopUpManager::IsPauseMenuActive());
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(TheBall().node().Position(), ball);
    }
}

TEST_F(Paused, MainMenuCanBeRefusedAndThenAccepted) {
    Press("Main Menu");
    Press("No");
    // No takes away the question but not the pause menu beneath it, so a pop-up is still active
    // and Main Menu can be pressed again.
    EXPECT_TRUE(PopUpManager::IsPopUpActive());
    Press("Main Menu");
    Press("Yes");
    EXPECT_EQ(CurrentScreen(), MenuState::MAIN_MENU);
    EXPECT_TRUE(PopUpManager::PopUpList().empty());
    // The pause had set the scale to 0, and unless leaving restores it the main menu would open
    // with time stopped.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(ui::FindTappable("Quick Match"));
}

TEST_F(Paused, LeavingTheMatchLetsGoOfTheGroundAndTheNextMatchHoldsItAgain) {
    const std::vector<std::string> inMatch = GroundAssetsHeld();
    // A guard for the comparisons below: with an empty list to begin with, they would hold even if
    // nothing were loaded or let go.
    EXPECT_GT(inMatch.size(), 20u) << "its meshes and pictures";
    Press("Main Menu");
    Press("Yes");
    EXPECT_EQ(GroundAssetsHeld(), std::vector<std::string>{});

    match.PlayUntil([] { return Scenes::IsLoaded("InGame"); });
    // The same paths have to come back in the same order, so neither a missing nor an additional
    // asset passes.
    EXPECT_EQ(GroundAssetsHeld(), inMatch);
}

TEST_F(Paused, ComingBackToTheForegroundDoesNotStackASecondPause) {
    // The game is sent to the background while already paused. A second pause on top of the first
    // would outlast the one Resume below and keep the clock at 0.
    match.session.SetSuspended(true);
    match.session.SetSuspended(false);
    match.session.Step();
    Press("Resume");
    EXPECT_FALSE(PopUpManager::IsPauseMenuActive());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Paused, AShowPieceTurnsOnlyOnceThePauseIsOverAndNeverLiftsIt) {
    Node& piece = Node::Create("ShowPiece");
    piece.Add<StadiumManager>().Speed = 90;
    match.session.Step(10);
    // The piece is added during the pause, and neither its arrival nor its first ten frames may
    // start the clock or turn it.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_NEAR(piece.LocalEuler().y, 0, 1e-3f);

    Press("Resume");
    // Press has run ten frames on a moving clock, in which the piece may already have turned, so
    // the turn is measured from here.
    const float resumedAt = piece.LocalEuler().y;
    // The scale must be back at 1 within the next second. At a lasting half speed the piece would
    // turn only 45 degrees, far outside the tolerance of 3.
    Utility::SetTimeScale(0.5f);
    match.session.Step(kFramesPerSecond);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NEAR(piece.LocalEuler().y - resumedAt, 90, 3) << "a quarter turn in a second";

    Utility::SetTimeScale(0);
    // Switching the piece off brings the scale back to 1 at once, with no step in between.
    piece.SetActive(false);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace wick::test
