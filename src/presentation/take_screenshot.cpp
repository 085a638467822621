/*
 * Saves the screen to the Android gallery through bridge calls, then opens one of two pop-ups.
 * Screenshot drives the flow: SaveScreen takes and stores the picture, the result goes into a flag
 * on the shared GameManager, and Open_PopUp chooses by sign-in state. The remaining handlers
 * answer the buttons of those pop-ups.
 */
#include "presentation/take_screenshot.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/navigation.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/bridge.h"
#include "engine/platform/device_settings.h"
#include "engine/render/screen_capture.h"
#include "modes/gpgs_manager.h"

namespace wick::game {
namespace {

constexpr const char* kContestPath = "/vizeduvedizad/FB17.php";

JsonValue Texture2DToAndroidBitmap(const render::Image& picture) {
    std::string png = render::EncodePng(picture);
    // Read before the string is moved into the call, which leaves it without its contents.
    const auto length = static_cast<int>(png.size());
    return Bridge::Call(TakeScreenshot::kBitmapFactoryClass, "decodeByteArray", {std::move(png), 0, length});
}

// Gives none for a missing capture, a refusal by the gallery or a runtime error from the device,
// so a failure never keeps the pop-up from opening.
std::optional<std::string> SaveScreen() {
    try {
        if (const std::optional<render::Image> screen = render::ScreenCapture::Take())
            return TakeScreenshot::SaveImageToGallery(*screen, "ZIZADE", "ZEVUDOVEVODEV");
    } catch (const std::runtime_error& error) {
        Log::Error("The screenshot could not be saved: {}", error.what());
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> TakeScreenshot::SaveImageToGallery(const render::Image& picture, const std::string& title,
                                                              const std::string& description) {
    const JsonValue resolver = Bridge::Call(kActivityClass, "getContentResolver");
    const JsonValue address = Bridge::Call(MediaStoreImagesMediaClass, "insertImage",
                                           {resolver, Texture2DToAndroidBitmap(picture), title, description});
    // Anything but a string, such as the null that insertImage returns on failure, counts as a
    // refusal.
    return address.IsString() ? std::optional(address.AsString()) : std::nullopt;
}

bool TakeScreenshot::checkPackageAppIsPresent(const std::string& packageName) {
    const JsonValue manager = Bridge::Call(kActivityClass, "getPackageManager");
    const JsonValue packages = Bridge::Call(kPackageManagerClass, "getInstalledPackages", {manager, 0});
    // The whole name must match, including its case.
    return std::ranges::any_of(
        packages.AsArray(), [&](const JsonValue& package) { return package["packageName"] == JsonValue(packageName); });
}

void TakeScreenshot::Screenshot() {
    GameManager& game = *GameManager::SharedInstance();
    // After a successful save, further presses only open the pop-up again.
    if (!game.m_screenshotTaken) {
        message = SaveScreen();
        game.m_screenshotTaken = message.has_value();  // a failed save may be tried again
    }
    // Comes last because the pop-up reads the flag as it is enabled, and so that it is not in the
    // picture just taken.
    Open_PopUp();
}

void TakeScreenshot::Open_PopUp() {
    const bool signedIn = GPGSManager::Instance()->IsGPGSLoggedIn();
    Popup_Contest->SetActive(signedIn);
    Popup_GPGS->SetActive(!signedIn);
}

void TakeScreenshot::enterContest() {
    const std::string host = DeviceSettings::Get("contestHost");
    if (host.empty()) return ShowToast("There is no contest at the moment");
    Application::OpenUrl("https://" + host + kContestPath);
}

void TakeScreenshot::OnClose() {
    Popup_Contest->SetActive(false);
}

// Does not open the contest pop-up. Pressing the camera button again does so once the player is
// signed in, without saving a second picture.
void TakeScreenshot::OK_Click() {
    Popup_GPGS->SetActive(false);
    GPGSManager::Instance()->Login();
}

}  // namespace wick::game
