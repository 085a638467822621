#pragma once

#include "core/game_enums.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/state_behaviour.h"

namespace wick::game {

struct UIChallengeData;

// The card of one category.
class ChallengeModeTypePanel : public Component, public ITransitionAnimation {
public:
    static constexpr char kEnterTween[] = "ChallengeModeEnter";

    Ref<ui::Image> BgImage, MainImage, OverlayImage;
    Ref<ui::Text> PanelText;
    Ref<ui::Button> Button_Panel;
    eChallengeMode ChallengeMode = eChallengeMode::BEGINNER;

    void UpdateData(const UIChallengeData& category);

private:
    void OnEnable() override { ui::RestartById(m_AnimationList, kEnterTween); }
};

// The choice of a category of challenges.
class QuickChallenges : public StateBehaviour {
public:
    Ref<Node> ChallengeModePanelContent;
    Template challengeModeTypePanel_Obj;

    // How the analytics stream names a category when it is opened or one of its challenges starts.
    static const char* StreamNameOf(eChallengeMode mode);

    void OnClickChallengeModes(eChallengeMode mode);

private:
    void OnCreate() override { FillDataForChallenges(); }
    void OnEnable() override;
    void FillDataForChallenges();
};

}  // namespace wick::game
