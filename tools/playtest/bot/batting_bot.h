#pragma once

#include "playtest/bot/hands.h"

namespace wick::playtest {

// Bats with whichever controls the player has chosen. It goes by what the screen shows: the pitching marker, the ball,
// the field map and the HUD.
class BattingBot {
public:
    explicit BattingBot(Hands& hands) : hands(hands) {}

    // Plays at least one frame.
    void Act();

private:
    struct Intent {
        bool loft = false;
        bool played = false;
        float lead = 0;   // seconds before the ball arrives at which the stroke is called for
        float nerve = 0;  // seconds added to his guess of how long the fielders will take
    };

    void TakeGuard();
    bool AnswerLesson();
    bool StepToTheLine();
    bool IsTimeToPlay() const;
    float ChooseYaw();
    void PlayShot();
    bool IsRunOn() const;

    Hands& hands;
    Intent intent;
};

}  // namespace wick::playtest
