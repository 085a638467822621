/*
 * Draws the slot machine's controls, result and leave question in immediate mode, and turns taps
 * and the back key into calls on GachaManager. Each pass updates the lock first, then draws from
 * the bottom layer up, so the question covers the rest. The flags isPopUpEnable and isBack keep
 * the controls underneath from acting while something lies over them.
 */
#include "core/coins.h"
#include "core/game_manager.h"
#include "core/navigation.h"
#include "menus/gui.h"
#include "modes/gacha_manager.h"
#include "presentation/audio_names.h"

namespace wick::game {
namespace {

using enum IMAGE_TYPE;

constexpr Rect kHit{400, 428, 204, 83};

// Takes a back key that was pressed and not yet handled.
bool TakeBackLatch() {
    const bool latched = gui::isBackKeyPressed() || GameManager::SharedInstance()->isbackkey;
    // Clearing on a hit lets one press serve a single taker, whichever latch held it.
    if (latched) ClearBackKeyLatches();
    return latched;
}

void CentredLabel(float y, const std::string& text, int fontSize) {
    gui::Label(230, y, 500, 50, text, fontSize, kWhite, ui::Anchor::Centre);
}

}  // namespace

void GachaManager::OnGui() {
    UpdateLock();

    const GuiEvent& event = GuiEvent::Current();
    if (event.type == GuiEvent::Type::Input && event.input.kind == InputEvent::Kind::BackKey) {
        isBack = !isBack;
        // Without this, a press that closes the question would still be latched when DrawControls
        // runs in the same pass, and would open it again.
        ClearBackKeyLatches();
        if (!isBack) PlayUiSound(eSoundName::Select_sfx);
    }

    DrawControls();
    // The result waits until the last ball is spent and the last spin has settled.
    if (isGameEnd && !isSpinning && totalBalls == 0) DrawResult();
    if (isBack) DrawBackQuestion();
}

void GachaManager::DrawControls() {
    const bool free = !isPopUpEnable && !isBack;
    if (!GachaLock) {
        ui::immediate::SetEnabled(totalBalls > 0);
        const bool hit = gui::Button(kHit, BTN_SPIN_TO_WIN_HIT_NORMAL, BTN_SPIN_TO_WIN_HIT_ACTIVE);
        // Switched back on at once, so that only the hit button is disabled when no balls are
        // left.
        ui::immediate::SetEnabled(true);
        if (hit && free && !isSpinning) StartSpin();
        gui::Label(640, 440, 100, 100, std::to_string(totalBalls), 32);
    }
    const bool arrow = gui::Button(19, 572, 96, 68, BTN_BACK_ARROW_NORMAL, BTN_BACK_ARROW_ACTIVE);
    // free is tested first so that a back press is not used up here while a panel is open; the
    // panel's own code can still take it.
    if (free && (TakeBackLatch() || arrow)) {
        isBack = true;
        PlayUiSound(eSoundName::Select_sfx);
    }
}

void GachaManager::DrawResult() {
    isPopUpEnable = true;
    // The exchange makes the celebration once, though this runs on every pass while the result is
    // up.
    if (!std::exchange(OnceShowFx, true) && Effects.build) Instantiate(Effects, Pos);

    for (const char* shade : {"TEXTURES/TEX_BLACK", "TEXTURES/BG-Black"})
        gui::DrawTexture(0, 0, gui::kWidth, gui::kHeight, ui::Sprite(shade));
    gui::DrawTexture(230, 70, 500, 420, ui::Sprite("TEXTURES/TEX_GACHA_WIN"));
    CentredLabel(100, "YOU WON", 40);
    gui::DrawTexture(400, 170, 160, 160, PowerUp ? Power : ui::Sprite("TEXTURES/coins"));
    CentredLabel(345, PowerUp ? "FREE POWER UP" : fmt::format("{} Coins", CoinsTimes(totlaRunsGains, rewardValue)), 36);
    if (PowerUp) CentredLabel(400, Prize_Power, 30);

    // The back key claims as well, so the prize is not skipped by backing out of the panel.
    if (gui::Button(420, 495, 163, 76, BTN_CLAIM_NORMAL, BTN_CLAIM_ACTIVE) || TakeBackLatch()) Claim();
}

void GachaManager::DrawBackQuestion() {
    gui::DrawTexture(0, 0, gui::kWidth, gui::kHeight, TEX_COMMON_BG_TOSS);
    gui::DrawTexture(86, 128, 788, 367, NEW_TEX_PAUSE_BG);
    gui::Label(250, 140, 500, 250, "Do you want to return to Main Menu ?", 36, kWhite, ui::Anchor::Centre);

    if (gui::Button(194, 369, 159, 80, NEW_BTN_YES_NORMAL, NEW_BTN_YES_ACTIVE)) {
        const auto game = GameManager::SharedInstance();
        game->backfromgacha = true;
        game->GoToMainMenuScene();
    }
    if (gui::Button(608, 369, 159, 80, NEW_BTN_NO_NORMAL, NEW_BTN_NO_ACTIVE) || TakeBackLatch()) isBack = false;
}

}  // namespace wick::game
