#pragma once

#include "core/image_type.h"
#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "presentation/effect_types.h"

namespace wick::game {

// Banners for runs and milestones, and the duck that walks off with a batsman, drawn in the immediate-mode layer.
// They appear only while EffectsGUI is called on every GUI event.
class Effects : public Component {
public:
    static Ref<Effects> SharedInstance();

    // NONE ends the effect and cancels a delayed one.
    void DisplayEffect(EFFECTS effect);
    void DisplayEffectAfter(EFFECTS effect, float sec);
    Routine effectWaittime(float sec);
    void EffectsGUI();

    EFFECTS currentEffect = EFFECTS::EFFECT_1_RUN;
    bool showEffect = false;

private:
    Routine DisplayAfter(EFFECTS effect, float sec);
    void StartDuck();
    void Clear();
    void DrawBanner();
    void DrawDuck();
    void EndDuck();

    void (Effects::*_currentEffect)() = nullptr;
    Vec2 size;             // of one cell of the duck's sheet
    float duckEvents = 0;  // GUI events since it set off
};

IMAGE_TYPE BannerPictureOf(EFFECTS effect);

// A banner for one, two or three runs leads straight on to the next ball.
void ResumeAfterRunsBanner(EFFECTS effect);

}  // namespace wick::game
