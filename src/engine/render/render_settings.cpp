/*
 * Hands out the settings object that PerRun keeps.
 */
#include "engine/render/render_settings.h"

#include "engine/base/per_run.h"

namespace wick::render {

RenderSettings& RenderSettings::Current() {
    return PerRun<RenderSettings>();
}

}  // namespace wick::render
