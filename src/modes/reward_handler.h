#pragma once

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wick::game {

// One day's card of the daily bonus. Each look changes only its own parts, so a card only ever moves forward.
class RewardHandler : public Component {
public:
    enum class eActivateStatus { CLAIM, CLAIMED, TOBECLAIM };

    Ref<ui::Image> m_CardImage, m_RewardImage, m_TopBG;
    Ref<ui::Text> m_Daytext, m_RewardText, m_CoinText;
    Ref<Node> m_ClaimButton, m_ClaimedImage;
    Color m_disableColor = Color::Bytes(16, 50, 128, 100);
    Color m_disableRewardText = Color::Bytes(253, 249, 16, 150);
    Color m_disableOthers = Color::Bytes(255, 255, 255, 150);
    Color m_activateColor = Color::Bytes(181, 19, 234);

    eActivateStatus ActivateStatus() const { return m_ActivateStatus; }
    void SetActivateStatus(eActivateStatus status);

private:
    void ActivatePanel();
    void DisabledPanel();
    void WaitingPanel();

    eActivateStatus m_ActivateStatus = eActivateStatus::TOBECLAIM;
};

}  // namespace wick::game
