#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "presentation/effect_types.h"

namespace wick::render {
class Camera;
}

namespace wick::game {

// A call's banner in three dimensions, between turning glows, seen through a camera of its own.
class EffectHandler : public Component {
public:
    static Ref<EffectHandler> SharedInstance();

    void StartEffect(EFFECTS effect);
    void resetEffectVariables();

    // Each has a renderer, and EffectType, the banner itself, a clip player too.
    Ref<Node> EffectType;
    Ref<Node> glowRight;
    Ref<Node> glowLeft;
    Ref<Node> Yellow_Patch;
    Ref<Node> BlurEffect;
    Ref<render::Camera> effectCamera;
    float Speed = 300;  // degrees a second of the glows

    EFFECTS curentEffet = EFFECTS::NONE;
    bool showEffect = false;

private:
    void OnUpdate() override;
    void Show(bool shown);
    void SetSpriteAnimation();

    bool startBlurEffect = false;
};

// Slides the praise of a challenge's result towards the viewer each time its node is switched on.
class ChallengesEffects : public Component {
public:
    static Ref<ChallengesEffects> SharedInstance();

    void DisplayEffect();

    bool isshowStamp = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void ShowStamp() { isshowStamp = true; }

    Ref<Node> AwesomeText;
};

}  // namespace wick::game
