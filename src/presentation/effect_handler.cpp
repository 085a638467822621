/*
 * Puts up a call's banner for a set time, and separately slides a challenge's praise towards the
 * viewer. StartEffect shows the pieces, gives them their pictures and starts a timer; OnUpdate
 * turns the glows and steps the flash until the timer hides everything and hands the effect to
 * ResumeAfterRunsBanner. ChallengesEffects shares no state with it and is driven by its node being
 * enabled.
 */
#include "presentation/effect_handler.h"

#include "core/images.h"
#include "engine/animation/clip_player.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/effects.h"

namespace wick::game {
namespace {

constexpr float kBannerSeconds = 1.4f;

// The flash behind the banner is a square sheet of cells.
constexpr int kBlurSide = 3;
constexpr int kBlurCellsPerSecond = 3;
constexpr int kLastBlurCell = 5;

constexpr float kStampSeconds = 1.5f;
constexpr float kPraiseStartDepth = 15;
constexpr float kPraiseRate = 3.5f;  // of the way, a second

render::MeshRenderer& RendererOf(const Ref<Node>& piece) {
    return *piece->Get<render::MeshRenderer>();
}

void SetPicture(const Ref<Node>& piece, IMAGE_TYPE picture) {
    RendererOf(piece).OwnMaterial().mainTexture = Images::getTexture(picture);
}

}  // namespace

Ref<EffectHandler> EffectHandler::SharedInstance() {
    return FindShared<EffectHandler>();
}

void EffectHandler::StartEffect(EFFECTS effect) {
    curentEffet = effect;
    startBlurEffect = true;
    Show(true);
    SetPicture(EffectType, BannerPictureOf(effect));
    SetPicture(glowRight, IMAGE_TYPE::TEX_ROUND_GLOW_PATCH);
    SetPicture(glowLeft, IMAGE_TYPE::TEX_ROUND_GLOW_PATCH);
    SetPicture(BlurEffect, IMAGE_TYPE::TEX_BLUR_SPRITE);
    SetPicture(Yellow_Patch, IMAGE_TYPE::TEX_YELLOW_PATCH);

    CallAfter(kBannerSeconds, [this] {
        resetEffectVariables();
        // The effect is taken out and replaced by NONE before the call, so a banner started from
        // inside it keeps its own value.
        ResumeAfterRunsBanner(std::exchange(curentEffet, EFFECTS::NONE));
    });
}

void EffectHandler::resetEffectVariables() {
    Show(false);
    RendererOf(EffectType).OwnMaterial().mainTexture = nullptr;
}

void EffectHandler::Show(bool shown) {
    showEffect = shown;
    for (const Ref<Node>& piece : {EffectType, glowRight, glowLeft, Yellow_Patch, BlurEffect}) {
        RendererOf(piece).SetEnabled(shown);
    }
    effectCamera->SetEnabled(shown);
    EffectType->Get<anim::ClipPlayer>()->Play();
}

void EffectHandler::OnUpdate() {
    if (!showEffect) return;
    // At a Speed of 300 the two glows turn 300 degrees a second in opposite directions, and the
    // patch 600.
    const Vec3 turn = kUp * Speed * Time::Delta();
    glowRight->Rotate(turn);
    glowLeft->Rotate(-turn);
    Yellow_Patch->Rotate(-2 * turn);
    if (startBlurEffect) SetSpriteAnimation();
}

void EffectHandler::SetSpriteAnimation() {
    const int cell = static_cast<int>(Time::Now() * kBlurCellsPerSecond) % (kBlurSide * kBlurSide);
    // Ends the stepping once the clock reaches the sheet's last row; the cell is still set this
    // once and then stays.
    if (cell > kLastBlurCell) startBlurEffect = false;

    const int column = cell % kBlurSide;
    // Cells count from the top left, but the offset is measured from the bottom. Cell 4 is column
    // 1, row 1; cell 1 is column 1, row 2, an offset of a third across and two thirds up.
    const int rowFromBottom = kBlurSide - 1 - cell / kBlurSide;
    render::Material& blur = RendererOf(BlurEffect).OwnMaterial();
    blur.mainTextureScale = Vec2{1, 1} / kBlurSide;
    blur.mainTextureOffset = Vec2{static_cast<float>(column), static_cast<float>(rowFromBottom)} / kBlurSide;
}

Ref<ChallengesEffects> ChallengesEffects::SharedInstance() {
    return FindShared<ChallengesEffects>();
}

void ChallengesEffects::OnCreate() {
    // Starts switched off, so that a later activation brings on OnEnable.
    node().SetActive(false);
}

void ChallengesEffects::OnEnable() {
    AwesomeText = FindNode("AwesomePlane");
    // Put back to the far depth each time, since the last showing left it near 0. If the plane is
    // not found, the stamp's timer still runs.
    if (AwesomeText) AwesomeText->SetPosition(AwesomeText->Position().WithZ(kPraiseStartDepth));
    DisplayEffect();
}

void ChallengesEffects::DisplayEffect() {
    CallAfter(kStampSeconds, [this] { ShowStamp(); });
}

void ChallengesEffects::OnUpdate() {
    if (!AwesomeText) return;
    const Vec3 position = AwesomeText->Position();
    // Covers a share of what is left: at 60 frames a second the first frame goes from 15 to about
    // 14.1, and later ones move less.
    AwesomeText->SetPosition(Lerp(position, position.WithZ(0), kPraiseRate * Time::Delta()));
}

}  // namespace wick::game
