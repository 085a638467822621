/*
 * Shows the large banner for the current effect, plays a sound and restarts the entry tweens; a
 * separate hook passes a clip event on to the match.
 */
#include "screens/unbound/boundary_ui_effects.h"

#include "match/control/in_game_controller.h"
#include "match/roles.h"
#include "presentation/effects.h"
#include "screens/match_screen.h"

namespace wick::game {
namespace {

constexpr int kFirstBanner = 2;  // in the list of tweens
// The order must match that of the tweens from index 2 on, since the position here is what links
// an effect to its banner: EFFECT_OUT is at 2, so its banner is tween 4.
constexpr EFFECTS kBanners[] = {EFFECTS::EFFECT_4_RUNS,    EFFECTS::EFFECT_6_RUNS,  EFFECTS::EFFECT_OUT,
                                EFFECTS::EFFECT_WIDE,      EFFECTS::EFFECT_NO_BALL, EFFECTS::EFFECT_NOT_OUT,
                                EFFECTS::EFFECT_FREE_HITS, EFFECTS::EFFECT_BYE,     EFFECTS::EFFECT_LEG_BYE};

}  // namespace

void BoundaryUIEffects::StartAnimation() {
    const EFFECTS* banner = std::ranges::find(kBanners, Effects::SharedInstance()->currentEffect);
    if (banner != std::end(kBanners)) {
        for (const Ref<ui::Tween>& tween : m_AnimationList) tween->node().SetActive(false);
        m_AnimationList.at(kFirstBanner + (banner - kBanners))->node().SetActive(true);
        node().SetActive(true);
    }
    PlayUiSound(eSoundName::UMPIRE_DICISION_TEXT, 1);
    ui::RestartById(m_AnimationList, "BoundaryVFXIN");
}

void Events::Event() {
    TheMatch().OnBatsmanOutNextButtonClick();
}

}  // namespace wick::game
