#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/state_behaviour.h"
#include "modes/push_data_listener.h"
#include "modes/wheel_cooldown.h"

namespace wick::game {

// The prize wheel: one spin for each wait, which pays coins or a booster.
class SpinToWin : public StateBehaviour, public ITransitionAnimation, public PushDataListener {
public:
    // The first six are the ids of GachaPowerUps.
    enum class Result { SPRING_BAT, VAMPIRE_BATSMAN, MAD_UMPIRE, SUPERFAST_BALL, FIRE_BALL, BOWLER_REVIEW, COINS };

    std::vector<Ref<ui::Image>> Slots;         // the strips that run during a spin
    std::vector<Ref<ui::Image>> Slots_Images;  // the windows at rest
    Ref<Node> SpinningSlots, IdleSlots;
    std::array<ui::Sprite, 8> OutCome;  // by Result, and last the idle picture
    Ref<ui::Button> SpinButton;
    Ref<Node> BackButton, LockGacha, FreeSpin, AwardShow;
    Ref<ui::Text> OutComeText, TimerText;

    float Speed = 1.5f;                                 // strip lengths a second
    int CoinsProb = 80;                                 // of the rolls 1 to 99, this many pay coins
    std::vector<int> Coins = {1, 1, 1, 2, 2, 3, 5, 8};  // hundreds; one is drawn
    WheelCooldown cooldown;
    bool RequestedVideo = false;  // a free spin was asked for, and its reward has not come
    bool VideoWatched = false;

    // None until the screen has first been shown.
    static Ref<SpinToWin> Instance();

    void OnClickSpinButton();
    void OnClickFreeSpin();
    // The reward of a free-spin advert.
    void EndCooldown();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;

    void SetSpinning(bool spinning);
    void StopSpinningAndShowResult();
    Result GenerateOutCome() const;
    void ShowOutCome(Result result);
    std::string PayOut(Result result);
    void DelayLockGacha();
    void AssignImage(const ui::Sprite& sprite);

    bool SpinInMotion = false;
    bool GachaLock = false;
};

}  // namespace wick::game
