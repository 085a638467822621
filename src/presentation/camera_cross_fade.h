#pragma once

#include "engine/scene/component.h"

namespace wick::render {
class Camera;
}
namespace wick::ui {
class RawImage;
}

namespace wick::game {

// Softens a cut: it catches a camera's last picture in a full-screen image, and fades that out over the next view.
class CameraCrossFade : public Component {
public:
    static constexpr float kCaptureSeconds = 0.1f;

    void PlayCrossFadeEffect(Ref<render::Camera> camObj);

    // Fills the screen and takes no touches. The fade's clip player is added to its node.
    Ref<ui::RawImage> CrossFadeImage;

private:
    void OnCreate() override;
    void FitTextureToScreen();
    void PlayCrossFadeEffectDelayed();
    void OnAnimOver();

    Ref<render::Camera> camFade;  // the one being caught
};

}  // namespace wick::game
