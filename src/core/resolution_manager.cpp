/*
 * Works out a reduced render size from the native screen size and hands it to the renderer, or
 * clears it to draw at full size. The sizes and factors live in one per-run record that all the
 * methods share. The quality level must be chosen first, because Init drops the reduction on lower
 * levels.
 */
#include "core/resolution_manager.h"

#include "core/quality_level.h"
#include "engine/engine.h"
#include "engine/render/render_settings.h"

namespace wick::game {
namespace {

using Sizes = ResolutionManager::Sizes;

// The screen is measured on the first call only; later calls keep that size even if the window has
// changed.
Sizes& Recorded() {
    auto& sizes = PerRun<Sizes>();
    if (!sizes.bInit) {
        sizes.HighResolutionWidth = Screen::Width();
        sizes.HighResolutionHeight = Screen::Height();
        sizes.bInit = true;
    }
    return sizes;
}

// In single precision, where 0.7 of 1920 is 1344 and not just under.
void Reduce(Sizes& sizes) {
    sizes.LowResolutionWidth = static_cast<int>(sizes.xScaleFactor * static_cast<float>(sizes.HighResolutionWidth));
    sizes.lowResolutionHeight = static_cast<int>(sizes.yScaleFactor * static_cast<float>(sizes.HighResolutionHeight));
}

bool IsValidFactor(float factor, char axis) {
    // Both comparisons fail for a NaN, so it is refused too.
    const bool valid = factor > 0 && factor < 1;
    if (!valid) Log::Error("#### Resolution {} scale factor must be between 0 and 1", axis);
    return valid;
}

bool TakeFactors(float xScale, float yScale) {
    // Both factors are checked before either is stored, so a bad Y does not leave a new X behind.
    if (!IsValidFactor(xScale, 'X') || !IsValidFactor(yScale, 'Y')) return false;
    PerRun<Sizes>().xScaleFactor = xScale;
    PerRun<Sizes>().yScaleFactor = yScale;
    return true;
}

}  // namespace

const Sizes& ResolutionManager::Current() {
    return PerRun<Sizes>();
}

void ResolutionManager::Init() {
    Sizes& sizes = Recorded();
    // A factor of 1 makes the low size equal to the native one, which SetLowResolution takes as
    // nothing to reduce.
    if (QualityLevel::m_iQualityLevel() < QualityLevel::EHighLOD_LowPP) sizes.xScaleFactor = sizes.yScaleFactor = 1;
    Reduce(sizes);
}

void ResolutionManager::Init(float xScale, float yScale) {
    // Refused factors leave the earlier ones in force, and the size is still worked out from
    // those.
    TakeFactors(xScale, yScale);
    Reduce(Recorded());
}

void ResolutionManager::SetScaleFactor(float xScale, float yScale) {
    // Goes through the plain Init, so below EHighLOD_LowPP the new factors are at once replaced by
    // 1.
    if (TakeFactors(xScale, yScale)) Init();
}

void ResolutionManager::SetLowResolution() {
    Init();
    const Sizes& sizes = Current();
    auto& renderSize = render::RenderSettings::Current().renderSize;
    // With nothing to reduce, the picture goes on following the window.
    if (sizes.LowResolutionWidth == sizes.HighResolutionWidth)
        renderSize.reset();
    else
        renderSize = {sizes.LowResolutionWidth, sizes.lowResolutionHeight};
}

void ResolutionManager::SetHighResolution() {
    Init();
    render::RenderSettings::Current().renderSize.reset();
}

}  // namespace wick::game
