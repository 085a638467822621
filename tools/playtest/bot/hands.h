#pragma once

#include <initializer_list>
#include <string_view>

#include "playtest/bot/match_plan.h"
#include "playtest/session.h"

namespace wick::playtest {

// A bot's only way to act, and its human failings. Positions are pixels from the top left.
class Hands {
public:
    Hands(Session& session, const MatchPlan& plan);
    Hands(const Hands&) = delete;
    ~Hands();

    // Each answers false, and lets no time pass, when there is nothing of the kind to tap.
    bool Press(std::initializer_list<std::string_view> namesOrTexts);
    bool Press(const Ref<Node>& control);

    void Drag(Vec2 from, Vec2 to);
    void TapPitch() { session.Tap(Pitch()); }
    // A place that no control covers.
    static Vec2 Pitch();

    // Seconds by which the next well-meant action comes late, or early when negative.
    float TimingError();
    bool Chance(float probability) { return luck.Value() < probability; }
    bool IsPractised() const { return skill == Skill::Good; }

    Session& session;
    const Skill skill;
    RandomSource luck;

private:
    // Waits, if need be, so that a press is not taken for the rest of a quick burst on the control pressed before it,
    // which no player who looked at the screen between them would make.
    void WaitToPressAt(Vec2 place);

    Vec2 lastPressed;
    int framesSincePress = kFramesPerSecond;
};

}  // namespace wick::playtest
