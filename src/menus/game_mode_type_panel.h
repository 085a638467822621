#pragma once

#include "core/data_handler.h"
#include "engine/ui/ui.h"

namespace wick::game {

struct LiveEvent;

/// A card of the home screen. The live events' card also counts down to the start or end of the event it follows.
class GameModeTypePanel : public Component {
public:
    void UpdateData(const UIGameModeData& mode);
    void UpdateData(Color color, const std::string& text, const ui::Sprite& picture);
    void UpdateTimer();
    /// 0 plays the button's tween, anything else the card's.
    void InfoClicked(int type);

    Ref<ui::Image> BgImage, Overlay_Image, MainImage;
    Ref<ui::Text> PanelText, BackPanelText;
    Ref<ui::Button> Button_Panel;
    UIGameModeData::eGameMode GameMode = UIGameModeData::eGameMode::NONE;
    Ref<ui::Tween> m_InfoAnimationRef, m_ButtonAnimationRef;
    Ref<Node> m_LiveInfo, m_ComingSoonInfo, m_ComingSoonTimerInfo;
    Ref<ui::Text> m_LiveTimerTxt, m_ComingSoonTimerTxt;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void FollowRunningEvent();
    void ShowMarker(bool live, bool countdown);

    const LiveEvent* runningEvent = nullptr;
};

// The cards differ only in their template and in how the home screen fills them.
class GameModeTypePanelLogo : public GameModeTypePanel {};
class GameModeTypePanelStore : public GameModeTypePanel {};
class GameModeTypePanelQuickMatch : public GameModeTypePanel {};
class GameModeTypePanelLiveEvents : public GameModeTypePanel {};
class GameModeTypePanelChallenges : public GameModeTypePanel {};
class GameModeTypePanelTournament : public GameModeTypePanel {};

/// Reads 26H:03M:04S.
std::string CardCountdownText(double seconds);

}  // namespace wick::game
