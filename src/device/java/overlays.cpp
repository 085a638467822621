/*
 * Serves the game's Java calls for the boot picture and for two loading indicators, one that steps
 * through frames and one with turning rotors. What each needs is kept in PerRun objects, which the
 * handlers hold by reference. An initialising or layout call stores a picture or a look, a show
 * call opens a layer from it, and a hide call closes that layer. A show call that comes before
 * anything is stored opens nothing.
 */
#include "device/java/java_classes.h"
#include "device/overlay/layers.h"
#include "device/overlay/loading_indicator.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "plugins/cipher/codecs.h"
#include "plugins/platform/native_bg_image_manager.h"
#include "plugins/platform/vk_progress_bar.h"

namespace wick::device {
namespace {

using Arguments = const JsonValue&;
using plugins::ProgressBarPosition;

// Anything but a string gives a null sprite, which BootImage takes as having no picture.
ui::Sprite SpriteFromBytes(const JsonValue& base64) {
    return base64.IsString() ? render::Texture::FromBytes(plugins::codec::FromBase64(base64.AsString())) : nullptr;
}

struct BootImage {
    ui::Sprite picture;
    Ref<Node> shown;

    void Show() {
        // A second call while the picture is up must not open another layer, because `shown` holds
        // one handle and the first layer could then no longer be closed.
        if (shown || !picture) return;
        const View root = OpenLayer("BootImage", Layer::BootImage).Blocking();
        root.Picture("BootPicture", {}, ui::Fit::Cover).Get<ui::Image>().sprite = picture;
        shown = root.node();
    }
    void Hide() {
        CloseLayer(shown);
        // The picture goes too, so a later show does nothing until the game initialises the image
        // again.
        picture = {};
    }
};

struct Indicator {
    std::optional<LoadingIndicator::Look> look;
    Ref<Node> shown;
};

struct Indicators {
    Indicator frames, circle;
};

ui::Anchor AnchorOf(const JsonValue& position) {
    constexpr ui::Anchor kAnchors[] = {ui::Anchor::TopRight, ui::Anchor::BottomRight, ui::Anchor::TopLeft,
                                       ui::Anchor::BottomLeft, ui::Anchor::Centre};
    // The enumerator's number is the index, so the table must keep the order of
    // ProgressBarPosition. A name that matches no enumerator counts as CENTER.
    return kAnchors[ToInt(
        EnumFromName<ProgressBarPosition>(position.AsString()).value_or(ProgressBarPosition::CENTER))];
}

JavaClass IndicatorClass(const char* name, Indicator& indicator) {
    const auto show = [&indicator](Arguments arguments) {
        // Closing comes first, so a repeated call replaces the indicator with one at the new place
        // and padding.
        CloseLayer(indicator.shown);
        if (!indicator.look) return;
        indicator.shown = LoadingIndicator::Show(*indicator.look, AnchorOf(arguments[1]), arguments[2].AsFloat());
    };
    return JavaClass(name)
        .Method("showProgressBar", show)
        .Method("hideProgressBar", [&indicator] { CloseLayer(indicator.shown); })
        .Method("isImagesAlreadyInitialized", [&indicator] { return indicator.look.has_value(); });
}

void SetFrames(Arguments arguments) {
    // The indicator divides by this time, so 0 or a negative number is raised to 0.1.
    LoadingIndicator::Look look{.secondsPerPass = std::max(arguments[1].AsFloat(), 0.1f)};
    for (const std::string& path : Split(arguments[2].AsString(), ',')) look.frames.emplace_back(path);
    PerRun<Indicators>().frames.look = look;
}

// Either two pictures as bytes, or paths with their directions and the degrees turned in a frame.
void SetSpinner(Arguments arguments) {
    // Starts from a fresh look, so no rotors are left over from an earlier call.
    auto& look = PerRun<Indicators>().circle.look.emplace();
    if (!arguments[1].IsArray()) {
        look.frames = {SpriteFromBytes(arguments[2])};
        look.rotors = {{SpriteFromBytes(arguments[1])}};
        return;
    }
    look.frames = {ui::Sprite(arguments[2].AsString())};
    for (int i = 0; arguments[1][i].IsString(); ++i) {
        const bool reversed = arguments[3][i] == JsonValue(ToInt(plugins::RotationDirection::Reverse));
        // Degrees in a frame times frames in a second: 5 degrees at 30 frames would make 150 a
        // second, or -150 when reversed.
        const float speed = arguments[4].AsFloat() * kFramesPerSecond;
        look.rotors.push_back({ui::Sprite(arguments[1][i].AsString()), reversed ? -speed : speed});
    }
}

}  // namespace

void InstallOverlays() {
    BootImage& boot = PerRun<BootImage>();
    JavaClass(plugins::NativeBGImageManager::ANDROID_CLASS_NAME)
        .Method(
            "initializeBackgroundImage", [&boot](Arguments image) { boot.picture = SpriteFromBytes(image[1]); },
            Bridge::Record::Masked)
        .Method("isImageAlreadyInitialized", [&boot] { return static_cast<bool>(boot.picture); })
        .Method("showBackgroudImage", [&boot] { boot.Show(); })
        .Method("hideBackgroudImage", [&boot] { boot.Hide(); });
    IndicatorClass(plugins::VKProgressBar::ANDROID_PACKAGE_NAME, PerRun<Indicators>().frames)
        .Method("setImageAndLayoutForFrameProgressBar", SetFrames);
    IndicatorClass(plugins::VKProgressBar_Circle::ANDROID_PACKAGE_NAME, PerRun<Indicators>().circle)
        .Method("setImagesAndLayout", SetSpinner);
}

}  // namespace wick::device
