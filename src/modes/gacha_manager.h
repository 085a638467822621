#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "modes/push_data_listener.h"
#include "modes/wheel_cooldown.h"

namespace wick::game {

// An earlier prize wheel: a slot machine drawn in immediate mode over a scene of its own, which no menu leads to. Each
// spin costs a ball, and it shares its wait with SpinToWin. Its drawing is in gacha_manager_gui.cpp.
class GachaManager : public Component, public PushDataListener {
public:
    std::vector<Ref<Node>> reels;                          // "SPRITE_REEL_L", "SPRITE_REEL_M", "SPRITE_REEL_R"
    std::vector<Ref<render::MeshRenderer>> resultWindows;  // "left_Eye", "middle_Eye", "right_Eye"
    Ref<Node> LockGacha;
    Ref<render::MeshRenderer> FreeSpin;
    render::TexturePtr Active, Normal;  // the faces of the free-spin button
    Ref<ui::Text> Timer;
    Ref<render::Camera> mainCam;
    Template Effects;  // the celebration, made once at Pos
    Vec3 Pos;

    std::array<int, 7> Coins = {0, 1, 2, 3, 4, 6, 10};  // runs, by outcome
    int CoinsProb = 90;
    int rewardValue = 0;  // coins for each run
    int totalBalls = 0;
    WheelCooldown cooldown;
    bool GachaLock = false;
    bool isSpinning = false;
    std::string gachaOutput;

    static Ref<GachaManager> SharedInstance();

    void DelayFunct_();
    static Routine CallDelay(float wait);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnGui() override;

    void TrackFreeSpinButton();
    void UpdateLock();
    void StartSpin();
    void TextureChange();
    void DrawOutcome();
    void ShowImage(int powerUp);
    void ShowReels(bool spinning);
    void ShowInWindows(const std::string& picture);
    void Claim();
    void SetBalls(int balls);

    void DrawControls();
    void DrawResult();
    void DrawBackQuestion();

    int spinningTime = 0;  // ticks of this spin
    int totlaRunsGains = 0;
    bool PowerUp = false;
    std::string Prize_Power;
    ui::Sprite Power;
    bool isGameEnd = false;  // a result is waiting to be claimed
    bool isPopUpEnable = false;
    bool isBack = false;  // the question whether to leave is up
    bool OnceShowFx = false;
};

}  // namespace wick::game
