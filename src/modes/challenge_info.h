#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "menus/state_behaviour.h"
#include "modes/challenge.h"

namespace wick::game {

// One challenge of the list: its three objectives, its reward and the one button that enters it.
class ChallengeInfoPanel : public Component, public ITransitionAnimation {
public:
    static constexpr char kEnterTween[] = "ChallengeInfoEnter";

    Ref<ui::Text> ObjectiveTitle, TextRewardInfo, MainObjective, Objective1, Objective2, Unlock_Coins;
    Ref<ui::Button> PlayButton, CoinButton, AdButton;
    eChallengeMode ChallengeMode = eChallengeMode::BEGINNER;
    int ChallengeNo = 0;  // from 0, within the category

    void UpdateData(const Challenge& challenge);
    // Records and reports the challenge as unlocked. Entry goes by its unlock type alone.
    void UnlockMode() const;

private:
    void OnEnable() override { ui::RestartById(m_AnimationList, kEnterTween); }
};

// The challenges of one category. Those of all four are built once, and then only shown or hidden.
class ChallengeInfo : public StateBehaviour {
public:
    Ref<Node> ChallengeInfoPanelContent;
    Ref<ui::ScrollView> m_scrollRect;
    Template challengeModeTypePanel_Obj;

    void UpdateDatabasedOnChallengeType(eChallengeMode mode);

private:
    void OnCreate() override;
    void OnEnable() override;
    void FillDataForChallengeInfo();
    static void ManageChallengeInfoButtons(ChallengeInfoPanel& entry, const Challenge& challenge);
    static void CoinUnlockButton(int price, const ChallengeInfoPanel& entry);
    static void OnAdButtonClicked(const ChallengeInfoPanel& entry);
    static void OnClickChallengeButton(const ChallengeInfoPanel& entry);

    std::vector<Ref<ChallengeInfoPanel>> m_ChallengeInfoPanelList;
};

}  // namespace wick::game
