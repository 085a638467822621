/*
 * Drives the start of the game without the storage permission, and a few services that need a
 * running game: touch, mail and debug lines. The WithoutStorage tests stop at the permission
 * scene, record each scene loaded from then on, and end in ExpectOneWayToTheFirstScreen, which
 * lets five seconds pass and checks that the start ran through once. The remaining tests begin
 * with a TestGame.
 */
#include <gtest/gtest.h>

#include "core/debug_utils.h"
#include "core/mail.h"
#include "core/marsh_mallow_manager.h"
#include "core/scene_names.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/draw_list.h"
#include "engine/ui/inspection.h"
#include "menus/main.h"
#include "support/test_game.h"

namespace wick::test {
namespace {

using namespace game;

// A first start, as far as the permission screen.
struct WithoutStorage : testing::Test {
    static playtest::SessionOptions Options() {
        playtest::SessionOptions options;
        options.lowestPrinted = Log::Level::Fault;
        options.deviceSettings = {{"reachable", "false"}, {"adverts", "none"}, {"storagePermission", "false"}};
        return options;
    }

    static MarshmallowPopUp& PopUp() { return *MarshMallowManager::Instance()->m_marshmallowpopup; }

    void SetUp() override {
        ASSERT_TRUE(session.StepUntil([] { return Scenes::ActiveName() == scene::kPermissions; }));
        // Added once the permission scene is already active, so that first load is not in the
        // list. A count of 1 for the permission scene therefore means that it was loaded a second
        // time.
        Scenes::Loaded().Add(this, [this](const std::string& name) { loaded.push_back(name); });
        session.Step(5);
    }

    void TearDown() override { EXPECT_EQ(Log::FaultCount(), 0); }

    void ExpectOneWayToTheFirstScreen() {
        session.Step(5 * kFramesPerSecond);
        ASSERT_TRUE(Main::Canvas());
        EXPECT_EQ(CurrentScreen(), MenuState::LEGAL_AGREEMENT);
        // Both the pop-up and the game going on by itself can lead to the home scene; a count of 2
        // would mean that both did.
        EXPECT_EQ(std::ranges::count(loaded, scene::kHome), 1);
        EXPECT_EQ(GameManager::SharedInstance()->GetCurrentCoins(), 1500);
    }

    std::vector<std::string> loaded;
    // Declared after the list, so it is destroyed first and a scene loaded during its end still
    // finds the list alive.
    playtest::Session session{Options()};
};

TEST_F(WithoutStorage, ThePopUpStaysAndTheGameGoesOnAllTheSame) {
    EXPECT_TRUE(PopUp().node().IsActive());
    ExpectOneWayToTheFirstScreen();
}

TEST_F(WithoutStorage, ThePopUpLiesOverTheBootImageWithinReachOfAFinger) {
    for (const char* button : {"Yes", "No"}) EXPECT_TRUE(ui::FindTappable(button)) << button;
}

TEST_F(WithoutStorage, ThePopUpNamesThisGame) {
    EXPECT_EQ(PopUp().Popup_Desc->text,
              "To play Wickmere we need to access the following - \nSTORAGE: For saving game data & progression.");
}

TEST_F(WithoutStorage, GrantingItInTheSettingsStartsAgainFromTheBootScene) {
    MarshMallowManager::Instance()->ShowAppSettings();
    session.Step();
    // The permission changes while the settings are open, before Yes is pressed, so the press
    // finds it granted.
    DeviceSettings::Set("storagePermission", "true");
    PopUp().Yes_btn->onClick();
    ExpectOneWayToTheFirstScreen();
    EXPECT_EQ(std::ranges::count(loaded, scene::kPermissions), 1);
}

TEST(Touch, ASecondFingerIsIgnored) {
    TestGame game;
    const Vec2 card = ui::FindTappable("Quick Match")->rect.Centre();
    // This finger stays down while the second one taps the card, and the second tap must do
    // nothing.
    game.session.Down({2, 2});
    game.session.Tap(card, 1);
    game.session.Up({2, 2});
    game.session.Step(kFramesPerSecond);
    EXPECT_EQ(CurrentScreen(), MenuState::MAIN_MENU);

    // The same finger on the same spot works once it is alone, so the first tap was refused for
    // the held finger and not for its number.
    game.session.Tap(card, 1);
    game.session.Step(kFramesPerSecond);
    EXPECT_EQ(CurrentScreen(), MenuState::QUICK_MATCH);
}

TEST(Mail, ALinkAndAnIntentBothReachTheMailProgram) {
    TestGame game;
    std::vector<std::string> opened;
    Application::SetUrlOpener([&opened](const std::string& address) { opened.push_back(address); });
    SendEmail("help@example.com", "Well played", "bat&ball");
    SendEmailNative("help@example.com", "Well played", "<b>bat&ball</b>", true);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], "mailto:help@example.com?subject=Well%20played&body=bat&ball");
    // The tags are dropped and the ampersand becomes %26; only the end of the address is compared.
    EXPECT_TRUE(opened[1].ends_with("?subject=Well%20played&body=bat%26ball")) << opened[1];
}

TEST(DebugLine, ShowsInFrontOfTheCameraForItsTime) {
    TestGame game;
    const auto cornersDrawn = [] {
        render::DrawList list;
        render::DrawDebugLines(list);
        return list.Vertices().size();
    };
    const Node& eye = render::Camera::Main()->node();
    const Vec3 ahead = eye.Position() + eye.Forward() * 5;
    const Vec3 behind = eye.Position() - eye.Forward() * 5;
    DebugUtils::DrawLine(behind, behind + kUp, kWhite, 1);
    EXPECT_EQ(cornersDrawn(), 0);
    // This line starts behind the camera and ends in front of it, so its visible part is drawn
    // with four corners. The first line is still within its second but adds none.
    DebugUtils::DrawLine(behind + kUp, ahead, kWhite, 1);
    EXPECT_EQ(cornersDrawn(), 4);
    game.session.Step(2 * kFramesPerSecond);
    EXPECT_EQ(cornersDrawn(), 0);
}

}  // namespace
}  // namespace wick::test
