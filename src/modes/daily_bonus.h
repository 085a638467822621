#pragma once

#include <vector>

#include "menus/state_behaviour.h"
#include "modes/reward_handler.h"

namespace wick::game {

// The seven days of the login reward, of which today's can be claimed.
class DailyBonus : public StateBehaviour, public ITransitionAnimation {
public:
    static constexpr char kEnterTween[] = "DailyBonusEnter";

    std::vector<Ref<RewardHandler>> m_RewardPanels;
    Ref<ui::Text> m_HeadingReward;

    void ActivateDailyBonus();
    void OnClick();

private:
    void OnEnable() override;
};

}  // namespace wick::game
