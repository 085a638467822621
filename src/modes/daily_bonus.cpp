/*
 * Refreshes the login reward screen whenever it is enabled and passes a claim on to the game
 * manager, which also supplies the current day and the amounts.
 */
#include "modes/daily_bonus.h"

#include "core/game_manager.h"

namespace wick::game {

void DailyBonus::OnEnable() {
    const auto game = GameManager::SharedInstance();
    ActivateDailyBonus();
    m_HeadingReward->text = fmt::format("{} COINS ", game->GetDayReward(GameManager::BonusDay()));
    ui::RestartById(m_AnimationList, kEnterTween);
    for (int day = 0; day < std::ssize(m_RewardPanels); ++day)
        m_RewardPanels[day]->m_RewardText->text = std::to_string(game->GetDayReward(day));
}

void DailyBonus::ActivateDailyBonus() {
    using enum RewardHandler::eActivateStatus;
    const int today = GameManager::BonusDay();
    // A panel's position in the list is its day, counted from 0: with today at 2, panels 0 and 1
    // are claimed, 2 can be claimed and the rest wait.
    for (int day = 0; day < std::ssize(m_RewardPanels); ++day)
        m_RewardPanels[day]->SetActivateStatus(day < today ? CLAIMED : day == today ? CLAIM : TOBECLAIM);
}

void DailyBonus::OnClick() {
    GameManager::SharedInstance()->OnDailyBonusClick();
}

}  // namespace wick::game
