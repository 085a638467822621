#include <algorithm>

#include "core/game_manager.h"

namespace wick::game {
namespace {

// In units of the virtual screen, for each call.
constexpr float kSettingsPlateStep = 100;
constexpr float kSettingsPlateClosedX = -724;
constexpr float kBannerStep = 4;

constexpr float kBannerHoldSeconds = 3;
constexpr float kCaptionStepSeconds = 0.05f;

}  // namespace

void GameManager::setSettingParameters() {
    setX = kSettingsPlateClosedX;
    moveOut = -1;
}

void GameManager::SlideSettingsPlate() {
    if (moveOut == 1) setX = std::min(0.0f, setX + kSettingsPlateStep);
    if (moveOut != 0) return;
    setX -= kSettingsPlateStep;
    if (setX <= kSettingsPlateClosedX) setSettingParameters();
}

void GameManager::CloseOptionsPlate() {
    optionButtonClick = 1;
    PlateOffset = 0;
}

// The options plate stays out until one of its buttons is pressed.
void GameManager::moveBanner() {
    if (!reverse) {
        if (SlideBannerOut()) optionButtonClick = 0;
    } else if (optionButtonClick > 0) {
        SlideBannerBack(isOptionClick);
    }
}

// The low-balance plate goes back by itself.
void GameManager::moveBanner1() {
    if (!reverse) {
        if (SlideBannerOut()) StartTime = static_cast<float>(Time::Now());
    } else if (Time::Now() - StartTime >= kBannerHoldSeconds) {
        SlideBannerBack(isInsufficientBal1);
    }
}

// True when the plate is fully out and turns.
bool GameManager::SlideBannerOut() {
    if (PlateOffset <= PlateMovement)
        PlateOffset += kBannerStep;
    else
        reverse = true;
    return reverse;
}

void GameManager::SlideBannerBack(bool& showing) {
    PlateOffset = std::max(0.0f, PlateOffset - kBannerStep);
    if (PlateOffset == 0 && showing) showing = reverse = false;
}

void GameManager::ResetBannerFlags() {
    isInsufficientBal = isInsufficientBal1 = false;
}

void GameManager::ShowLoadingAnim() {
    secToLoad += Time::Delta();
    if (secToLoad <= kCaptionStepSeconds || Count > 1) return;
    LoadingText = Count++ == 0 ? "LOADING." : "loading..";
    secToLoad = 0;
}

void GameManager::Reset() {
    secToLoad = 0;
    Count = 0;
}

}  // namespace wick::game
