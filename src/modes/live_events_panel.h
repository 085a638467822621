#pragma once

#include "engine/ui/text.h"
#include "menus/state_behaviour.h"

namespace wick::game {

struct LiveEvent;

// A card for every event that is announced or running, and the play mode and difficulty that all of them use.
class LiveEventsPanel : public StateBehaviour, public ITransitionAnimation {
public:
    static constexpr char kEnterTween[] = "QuickMatchForward";

    Ref<Node> NoEventsSection, EventsSection, EventsContent;
    Template EventCard;
    Ref<ui::Text> DifficultyLabel, PlayModeLabel;
    Ref<Node> m_BG, m_BGNight;

    static Event<>& OnPlayModeOrDifficultyChanged();
    static bool IsAvailable(const LiveEvent& event);

    void OnDifficultyButtonClicked();
    void OnPlayModeButtonClicked();

private:
    void OnEnable() override;
    void OnDisable() override { CancelAllCalls(); }
    void ShowSettings();
    void UpdateEventScroll();
};

}  // namespace wick::game
