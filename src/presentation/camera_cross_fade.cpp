/*
 * Turns a camera's output into a fading picture. PlayCrossFadeEffect points the camera at a
 * texture shown by the image; after kCaptureSeconds the camera is released and the clip starts,
 * and the clip's closing event hides the image.
 */
#include "presentation/camera_cross_fade.h"

#include "engine/animation/clip_player.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace wick::game {
namespace {

using render::Texture;
using render::TextureFormat;

constexpr float kFadeSeconds = 0.8f;

// The smallest that the device can draw into.
TextureFormat CaptureFormat() {
    // Tried in order of preference; RGBA8 is the fallback and is not asked about.
    for (const TextureFormat format : {TextureFormat::RGB565, TextureFormat::RGB111110Float}) {
        if (Texture::SupportsRenderTarget(format)) return format;
    }
    return TextureFormat::RGBA8;
}

anim::ClipRef MakeFade() {
    anim::ClipRef fade = anim::Clip::Make("CrossFade");
    fade->Drive("", {{0, 1.0f}, {kFadeSeconds, 0.0f}},
                [](Node& image, float alpha) { image.Get<ui::RawImage>()->color.a = alpha; });
    fade->AddEvent({.time = kFadeSeconds, .functionName = "OnAnimOver"});
    return fade;
}

}  // namespace

void CameraCrossFade::OnCreate() {
    CrossFadeImage->SetEnabled(false);
    auto& player = CrossFadeImage->node().Add<anim::ClipPlayer>(std::vector{MakeFade()});
    // The event's name can be ignored, since the fade clip has just one event.
    player.eventFired.Add(this, [this](const anim::ClipEvent&) { OnAnimOver(); });
}

// At each use, since the window may have been resized.
void CameraCrossFade::FitTextureToScreen() {
    const render::TexturePtr held = CrossFadeImage->sprite ? CrossFadeImage->sprite.Texture() : nullptr;
    if (held && held->Width() == Screen::Width() && held->Height() == Screen::Height()) return;
    CrossFadeImage->sprite = Texture::RenderTarget(Screen::Width(), Screen::Height(), CaptureFormat());
}

void CameraCrossFade::PlayCrossFadeEffect(Ref<render::Camera> camObj) {
    if (!camObj) return;
    // A second call during a capture releases the first camera before the texture is refitted or
    // reused.
    if (camFade) camFade->targetTexture = nullptr;
    FitTextureToScreen();

    camFade = camObj;
    camFade->targetTexture = CrossFadeImage->sprite.Texture();
    // The last fade left the alpha at zero, so the colour is reset.
    CrossFadeImage->color = kWhite;
    CrossFadeImage->SetEnabled(true);
    CallAfter(kCaptureSeconds, [this] { PlayCrossFadeEffectDelayed(); });
}

void CameraCrossFade::PlayCrossFadeEffectDelayed() {
    // Emptying camFade makes a second delayed call harmless to the camera; the fade itself still
    // plays.
    if (const Ref<render::Camera> caught = std::exchange(camFade, nullptr)) caught->targetTexture = nullptr;
    CrossFadeImage->node().Get<anim::ClipPlayer>()->Play();
}

void CameraCrossFade::OnAnimOver() {
    CrossFadeImage->sprite.Texture()->Clear();
    CrossFadeImage->SetEnabled(false);
}

}  // namespace wick::game
