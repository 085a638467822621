/*
 * Fills the challenge list and starts the challenge a player picks. On creation one card is
 * instantiated for each challenge of each category and its buttons are wired;
 * UpdateDatabasedOnChallengeType later shows the cards of one category. The coin and advert
 * buttons do their own step first, and all three ways in end in OnClickChallengeButton, which
 * stores the choice in the GameManager and hands control to it.
 */
#include "modes/challenge_info.h"

#include "core/find_first.h"
#include "core/firebase_analytics_manager.h"
#include "core/game_manager.h"
#include "core/mode_handler.h"
#include "core/rewarded_video.h"
#include "core/vk_analytics_manager.h"
#include "engine/ui/localisation.h"
#include "modes/quick_challenges.h"
#include "modes/screen_helpers.h"
#include "presentation/audio_names.h"

namespace wick::game {

using ui::localisation::Translate;

void ChallengeInfoPanel::UpdateData(const Challenge& challenge) {
    ObjectiveTitle->text = fmt::format("CHALLENGE {}", ChallengeNo + 1);
    MainObjective->text = Translate(challenge.PrimaryObjective.ObjectiveKey);
    Objective1->text = Translate(challenge.SubObjective1.ObjectiveKey);
    Objective2->text = Translate(challenge.SubObjective2.ObjectiveKey);
    TextRewardInfo->text = std::to_string(challenge.TotalReward());
}

void ChallengeInfoPanel::UnlockMode() const {
    constexpr const char* kShortNames[] = {"begin", "profess", "world", "legen"};
    // A mode beyond the four names gives null, and the event then carries an empty name.
    const auto* shortName = RowAt(kShortNames, ToInt(ChallengeMode));
    // Both numbers in the key count from 1: the third challenge of the mode numbered 0 is stored
    // as Subchallenge_1_3.
    Prefs::SetInt(fmt::format("Subchallenge_{}_{}", ToInt(ChallengeMode) + 1, ChallengeNo + 1), 1);
    FirebaseAnalyticsManager::SharedInstance()->SendAnalyticEvent_SelectContent(
        "challenges", fmt::format("challenge_{}_{}", shortName ? *shortName : "", ChallengeNo));
}

void ChallengeInfo::OnCreate() {
    // The first challenge of the first category is marked at every creation, with the same key
    // format that UnlockMode writes.
    Prefs::SetInt("Subchallenge_1_1", 1);
    FillDataForChallengeInfo();
}

void ChallengeInfo::OnEnable() {
    // The list opens at its start, not where it was last scrolled to.
    m_scrollRect->SetPosition(0);
    LoadBanner("Banner_ChallengeInfo");
}

void ChallengeInfo::FillDataForChallengeInfo() {
    for (const ChallengeCategory& category : ModeHandler::SharedInstance()->GetChallengeList()) {
        for (int number = 0; number < std::ssize(category.Challenges); ++number) {
            Node& copy = Instantiate(challengeModeTypePanel_Obj, ChallengeInfoPanelContent)
                             .SetName(fmt::format("{}_{}", category.ChallengeMode, number));
            const auto entry = copy.Get<ChallengeInfoPanel>();
            // Mode and number must be set before the two calls below, since the title and the
            // button names are made from the number.
            entry->ChallengeMode = category.ChallengeMode;
            entry->ChallengeNo = number;
            entry->UpdateData(category.Challenges[number]);
            ManageChallengeInfoButtons(*entry, category.Challenges[number]);
            m_ChallengeInfoPanelList.push_back(entry);
        }
    }
}

void ChallengeInfo::ManageChallengeInfoButtons(ChallengeInfoPanel& entry, const Challenge& challenge) {
    // The three buttons share one place on the card, and the unlock type lets just one of them be
    // active.
    entry.PlayButton->node().SetActive(challenge.unlockType == eUnlockType::FREE);
    entry.CoinButton->node().SetActive(challenge.unlockType == eUnlockType::COINS);
    entry.AdButton->node().SetActive(challenge.unlockType == eUnlockType::AD);
    for (const auto& button : {entry.PlayButton, entry.CoinButton, entry.AdButton}) {
        button->node().SetName(fmt::format("{} {}", button->node().Name(), entry.ChallengeNo + 1));
    }
    entry.Unlock_Coins->text = std::to_string(challenge.unlockValue);

    entry.PlayButton->onClick.Add([&entry] { OnClickChallengeButton(entry); });
    // The price is captured by value, but the entry by reference, so the card must live as long as
    // its buttons can be clicked.
    entry.CoinButton->onClick.Add([&entry, price = challenge.unlockValue] { CoinUnlockButton(price, entry); });
    entry.AdButton->onClick.Add([&entry] { OnAdButtonClicked(entry); });
}

void ChallengeInfo::UpdateDatabasedOnChallengeType(eChallengeMode mode) {
    for (const auto& entry : m_ChallengeInfoPanelList) entry->node().SetActive(entry->ChallengeMode == mode);
}

void ChallengeInfo::CoinUnlockButton(int price, const ChallengeInfoPanel& entry) {
    // Without enough coins the method ends here, with nothing charged and no match started.
    if (!CanPayOrOfferCoins(price)) return;
    PlayUiSound(eSoundName::Select_sfx);
    GameManager::SharedInstance()->SubstractCoins(price, "", "");
    OnClickChallengeButton(entry);
}

void ChallengeInfo::OnAdButtonClicked(const ChallengeInfoPanel& entry) {
    PlayUiSound(eSoundName::Select_sfx);
    // The match is started from the callback and not here, so pressing the button alone does not
    // enter the challenge.
    ShowRewardedVideoOrExplain("Unlock_Challenge", [&entry] { OnClickChallengeButton(entry); });
}

void ChallengeInfo::OnClickChallengeButton(const ChallengeInfoPanel& entry) {
    const auto game = GameManager::SharedInstance();
    DestroyBanner();
    // The choice is stored by category before the GameManager takes over. A mode outside the array
    // makes at() throw.
    game->CurrentChallengeMatchNo.at(ToInt(entry.ChallengeMode)) = entry.ChallengeNo;
    VKAnalyticsManager::SendEvent({.name = "Challenges_Match_Start",
                                   .subEvent = QuickChallenges::StreamNameOf(entry.ChallengeMode),
                                   .param1 = std::to_string(entry.ChallengeNo + 1)});
    game->OnChallengeInfoButtonClick();
}

}  // namespace wick::game
