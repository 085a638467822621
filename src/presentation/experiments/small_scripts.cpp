/*
 * Independent experiments: a swaying node, animator buttons, a countdown, a fade and a node that
 * goes when its sound ends. They share no state, and each does its work in its own update or GUI
 * call.
 */
#include "presentation/experiments/small_scripts.h"

#include <cmath>

#include "engine/audio/sound_player.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/immediate.h"
#include "engine/ui/text.h"

namespace wick::game {
namespace {

constexpr float kSwayDegrees = 30;
constexpr float kSwayRate = 5;  // radians of its cycle a second
constexpr float kCountPerFrame = 0.01f;
constexpr float kFadeTargetAlpha = 25;  // far past opaque, so that the fade is over in a frame or two
constexpr float kFadedInAlpha = 0.56f;

}  // namespace

void RotateSmothely::OnUpdate() {
    node().SetRotation(Quat::AngleAxis(kSwayDegrees * std::sin(timer), kUp));
    // Advanced after the turn, so the sway starts at 0 degrees; a full cycle lasts 2 pi / 5, about
    // 1.26 seconds.
    timer += kSwayRate * Time::Delta();
}

void TestCheck::OnGui() {
    const auto pressed = [](float x, std::string_view text) {
        return ui::immediate::Button({x, 50, 50, 50}, text, {});
    };
    if (pressed(50, "ChangeState")) Test->SetInteger("ReadyToBat", 1);
    if (pressed(150, "A1")) Test->SetController(A1);
    if (pressed(250, "A2")) Test->SetController(A2);
}

void CubeRotate::OnUpdate() {
    if (!val || roundedrestseconds < 0) return;
    // Shows the text made one frame earlier, so 0 is never written to the node: it is destroyed in
    // the frame that reaches 0.
    val->Get<ui::Text>()->text = text;
    i += kCountPerFrame;
    roundedrestseconds = static_cast<int>(std::ceil(static_cast<float>(Starttime) - i));
    text = std::to_string(roundedrestseconds);
    if (roundedrestseconds == 0) val->Destroy();
}

void FadeIN::OnFirstFrame() {
    color = node().Get<render::MeshRenderer>()->OwnMaterial().color.WithAlpha(kFadeTargetAlpha);
}

void FadeIN::OnUpdate() {
    Color& shown = node().Get<render::MeshRenderer>()->OwnMaterial().color;
    // From alpha 0, a frame of 1/60 second at the default speed goes 0.54 of the way to 25, about
    // 13.5, which ends the fade.
    if (shown.a < kFadedInAlpha) shown = Lerp(shown, color, fadeSpeed * Time::Delta());
}

void CatchSound::OnUpdate() {
    if (!node().Get<audio::SoundPlayer>()->IsPlaying()) node().Destroy();
}

}  // namespace wick::game
