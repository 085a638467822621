/*
 * Walks one screenshot component through a failed save, a successful one and a repeated request,
 * in a session opened on the home screen. The outcome is read from the gallery folder, the shared
 * screenshot flag and the two popups. The steps build on each other, so their order matters.
 */
#include "core/game_manager.h"
#include "core/game_states.h"
#include "modes/gpgs_manager.h"
#include "playtest/session.h"
#include "presentation/take_screenshot.h"
#include "support/engine/test_engine.h"

namespace wick::game {
namespace {

TEST(Screenshot, OnePictureAMatchIsSavedAndAFailedSaveCanBeTriedAgain) {
    playtest::Session session({});
    ASSERT_TRUE(session.StepUntil([] { return Scenes::ActiveName() == "HomeScreen"; }));
    session.Step(5);
    auto& screenshot = Node::Create("Result").Add<TakeScreenshot>();
    screenshot.Popup_GPGS = Node::Create("Sign in").SetActive(false);
    screenshot.Popup_Contest = Node::Create("Contest").SetActive(false);
    const std::filesystem::path gallery = Application::DataFolder() / "Gallery";

    // A plain file at the folder's path makes the save fail; the flag must then stay false, or the
    // retry would be refused.
    ASSERT_TRUE(WriteFileSafely(gallery, "a file where the folder should be"));
    screenshot.Screenshot();
    EXPECT_FALSE(GameManager::SharedInstance()->m_screenshotTaken);

    std::filesystem::remove(gallery);
    screenshot.Screenshot();
    EXPECT_TRUE(screenshot.Popup_Contest->IsActive());
    GPGSManager::Instance()->Logout();
    // The picture is already taken, so this call adds no file. Being logged out, it swaps the
    // contest popup for the sign-in one.
    screenshot.Screenshot();
    const std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(gallery), {});
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(render::DecodeImage(*ReadFile(files[0]))->pixels == session.Picture().pixels);
    EXPECT_TRUE(screenshot.Popup_GPGS->IsActive());
    EXPECT_FALSE(screenshot.Popup_Contest->IsActive());

    const GAME_STATE state = GameStates::currentState();
    screenshot.OnClose();
    screenshot.OK_Click();
    EXPECT_EQ(GameStates::currentState(), state);

    EXPECT_TRUE(TakeScreenshot::checkPackageAppIsPresent("com.android.settings"));
    // One capital letter differs: package names are matched by case.
    EXPECT_FALSE(TakeScreenshot::checkPackageAppIsPresent("com.Android.settings"));
}

}  // namespace
}  // namespace wick::game
