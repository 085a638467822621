/*
 * Keeps the host's drawing function in PerRun storage and calls it for each picture; until one is
 * set, Take returns nothing.
 */
#include "engine/render/screen_capture.h"

#include "engine/base/per_run.h"

namespace wick::render {
namespace {

struct CaptureSource {
    std::function<Image()> draw;
};

}  // namespace

void ScreenCapture::SetSource(std::function<Image()> draw) {
    PerRun<CaptureSource>().draw = std::move(draw);
}

std::optional<Image> ScreenCapture::Take() {
    const auto& draw = PerRun<CaptureSource>().draw;
    return draw ? std::optional(draw()) : std::nullopt;
}

}  // namespace wick::render
