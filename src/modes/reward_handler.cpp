/*
 * Switches a daily bonus card between its looks: SetActivateStatus stores the status, sets the
 * outline and the claim button, then leaves colours and captions to one panel method.
 */
#include "modes/reward_handler.h"

namespace wick::game {

void RewardHandler::SetActivateStatus(eActivateStatus status) {
    m_ActivateStatus = status;
    m_CardImage->outlined = status == eActivateStatus::CLAIM;
    m_ClaimButton->SetActive(status == eActivateStatus::CLAIM);
    switch (status) {
        case eActivateStatus::CLAIM: return ActivatePanel();
        case eActivateStatus::CLAIMED: return DisabledPanel();
        case eActivateStatus::TOBECLAIM: return WaitingPanel();
    }
}

void RewardHandler::ActivatePanel() {
    m_CardImage->color = m_TopBG->color = m_activateColor;
    m_Daytext->text = "TODAY";
}

void RewardHandler::DisabledPanel() {
    m_CardImage->color = m_disableColor;
    m_CoinText->color = m_RewardImage->color = m_disableOthers;
    m_RewardText->color = m_disableRewardText;
    m_TopBG->color = {0.5f, 0.5f, 0.5f, 1};
    m_Daytext->text = "CLAIMED";
    m_ClaimedImage->SetActive(true);
}

// Touches the top strip alone. A card that had been CLAIMED would keep its caption, dimmed colours
// and claimed mark here.
void RewardHandler::WaitingPanel() {
    m_TopBG->color = kWhite;
}

}  // namespace wick::game
