#pragma once

#include <array>
#include <string>

#include "core/stored_keys.h"
#include "engine/scene/node.h"
#include "engine/storage/prefs.h"

namespace wick::anim {
class Animator;
}
namespace wick::ui {
class Text;
}
namespace wick::game {
class TouchArea;
}

namespace wick::game {

/// The batting lesson. It stops the clock at three moments of a new player's first deliveries, and shows how to move,
/// how to loft and where to hit.
class BatsManHandTutorial : public Component {
public:
    static Ref<BatsManHandTutorial> Instance();

    bool HasStepsLeft() const { return NoOfTimeToShow < MaxTimeToShowTut; }

    bool StartTutorial = false;  // the lesson runs
    bool ReadyToball = false;    // the shot hint is due
    bool ActivateLoft = false;   // the loft hint has been answered in this delivery
    bool startMovTut = false;    // the movement hint is pending; the bowling controls ask for it once a delivery
    int NoOfTimeToShow = 0;      // steps completed
    int MaxTimeToShowTut = 3;

    // Given by the scene.
    Ref<Node> BallCursor, Player;
    Ref<Node> cam;  // all that the lesson shows lies under it
    Ref<Node> MovementTut, LoftTut, HandTutorial, TapImage, Tap1TutHand, Tap2TutHand, TextHolder;
    Ref<Node> LoftButton, LeftButton, RightButton;  // the areas that answer a hint
    Ref<anim::Animator> AnimHand;
    Ref<ui::Text> textTut, Helper, herlper;
    std::array<std::string, 4> TextToShow;  // movement, loft, swipe, tap

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

    bool IsTeaching() const;
    bool TakeAnswer();
    void ReadTouch();
    void AnswerLoftHint();
    void AnswerTapHint(bool left);
    void UpdateHints();
    void UpdateMovementHint();
    void StartLoftTutDelay();
    void ShowTapHint();
    void ShowSwipeHint();
    void CalculateBestHandShot();
    void UpdateCoolDown();
    void CoolDownForSelectShotToHit() { CoolDownToSelectShot = true; }
    void HoldMatch(int text);
    void ReleaseMatch();
    void CountStep();
    void CloseShotHint();
    void Finish();
    void SendLessonEvent(const std::string& name) const;
    void SendLessonEvents(const std::string& name, const std::string& suffix) const;
    void ShowDiagnostics();

    // Those of LoftButton, LeftButton and RightButton, taken at the first frame: the scene builds each area with its
    // own, and none is added or taken away later.
    std::array<Ref<TouchArea>, 3> touchAreas;
    bool StartLoftTut = false;   // that hint is pending
    bool Once = false;           // the shot hint has been set up
    bool GameWaspaused = false;  // since the hint appeared
    int TappinfCount = 0;
    // The swipe hint stays for a while, whatever the player does.
    bool DoneSecondTut = false, CoolDownToSelectShot = false, PassedLastFatue = false;
    float DelayTime = 0;
    // 1 while a hint holds the match. Written on every frame that the lesson looks at, so through a copy that knows
    // when it already holds the value.
    PrefsInt holdingMatch{key::kShowingHandTutorial};
};

}  // namespace wick::game
