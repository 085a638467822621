#pragma once

#include "core/live_event.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/tween.h"

namespace wick::game {

// One announced or running event, with its countdown. The side on the left is the player's.
class LiveEventCard : public Component {
public:
    static constexpr char kShowInfoTween[] = "ButtonAnimForward";
    static constexpr char kHideInfoTween[] = "InfoAnimReverse";

    Ref<ui::Image> CardBackground, InfoBackground, PlayerTeam, OppTeam;
    Ref<ui::Text> EventInfo, EventTimerText, ComingSoonTimer, SeriesLabel, MatchLabel, DateLabel, RewardLabel;
    Ref<ui::Button> EventButton;
    Ref<ui::Tween> CardAnimRef, InfoAnimRef;
    Ref<Node> LockedSection, ExpiredSection;

    // `index` is the event's place in the game manager's list.
    void UpdateCard(int index);
    void SwitchTeams();
    // 0 turns the card to its details; anything else turns it back.
    void FlipCard(int type);
    void OnEventSelected();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override { UpdateTimer(); }
    void UpdateTeamFlags();
    void UpdateReward();
    void UpdateTimer();

    const LiveEvent* info = nullptr;
    eTeam ePlayerTeam = eTeam::NONE;
    eTeam eOppTeam = eTeam::NONE;
};

}  // namespace wick::game
