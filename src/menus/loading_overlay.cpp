/*
 * Lays out the loading view and keeps it moving. LayOutLoadingOverlay builds the pictures, the
 * ring and the tip label and gives the component its references. OnUpdate then fills the ring and
 * answers the Back key, while a routine started on enabling changes the tip.
 */
#include "menus/loading_overlay.h"

#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/navigation.h"
#include "menus/theme/page.h"

namespace wick::game {
namespace {

constexpr float kTipSeconds = 2;
constexpr int kTipsDrawn = 12;  // the last of the thirteen is never shown here
constexpr float kRingFull = 0.99f;

}  // namespace

void SplashLoadingZevudoVevodev::OnUpdate() {
    TAVO->fillAmount += Time::Delta() * Speed;
    // At Speed 1 and 60 frames a second the fill grows by about 0.017 a frame, so it starts again
    // after about a second.
    if (TAVO->fillAmount > kRingFull) TAVO->fillAmount = 0;

    if (!Input::BackKeyDown()) return;
    if (const Ref<GameManager> game = GameManager::SharedInstance()) {
        game->BackKey_PopUp();
    } else {
        ShowToast("Back key will not work on this screen");
    }
}

Routine SplashLoadingZevudoVevodev::ShowTips() {
    for (;;) {
        if (m_tips) {
            m_tips->node().SetActive(true);
            m_tips->text = GUIManager::LoadingTips_msg()[Random::Cosmetic().Range(0, kTipsDrawn)];
        }
        // The wait stands outside the check, so the loop still pauses when there is no label;
        // inside it, the loop would spin without end.
        co_await Seconds(kTipSeconds);
    }
}

void LayOutLoadingOverlay(Node& root, GUIManager* manager) {
    using namespace theme;
    const View view = View(root).Blocking();
    const Backdrops backdrops(view);
    view.Picture("Logo", "ui/items/logo").At(Centre, 0, -140, 440, 338);

    auto& loading = root.Add<SplashLoadingZevudoVevodev>();
    const View spinner = view.Picture("Track", "ui/items/ring").Tint(kWhite.WithAlpha(0.2f)).At(Centre, 0, 96, 84, 84);
    spinner.Picture("Ball", "ui/items/ball").Fill(20);
    loading.TAVO = spinner.Picture("Ring", "ui/items/ring").Tint(kAccent);

    // While a match loads, the game's own tip and caption are drawn on a band that covers this one.
    const View band = view.Shape("Band", kInk);
    // Moves the band's upper edge to 76 percent of the height, so it covers the lowest 24 percent.
    band.box().anchorMin.y = 0.76f;
    loading.m_tips = band.Label("Tip", "", 28).Bold().Wrap().Fill(120, 16, 120, 60);

    if (!manager) return;
    manager->m_LoadingObject = root;
    manager->m_LoadingBgDay = backdrops.day;
    manager->m_LoadingBgNight = backdrops.night;
}

}  // namespace wick::game
