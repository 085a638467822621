/*
 * Holds what the passes share: compiled shader variants, a pool of temporary render targets, and a
 * quad that covers the viewport. A pass calls Use first and draws only if it returns true, since a
 * failed variant leaves the previous program current. EndFrame is meant to run once a frame,
 * because it is what ages the pool.
 */
#include "engine/render/gl/device.h"

#include "engine/render/render_settings.h"

namespace wick::render::gl {
namespace {

constexpr int kFramesKeptIdle = 90;

}  // namespace

Device::Device() {
    glDisable(GL_DITHER);
}

bool Device::Use(const std::string& shader, const std::string& macros, const ShaderValues& first,
                 const ShaderValues& second, const ShaderValues& third) {
    // A variant is compiled on its first request only. A failed one stays in the map as well, so
    // it is reported once and not compiled again at each draw.
    const Program& program = programs_.try_emplace(shader + macros, shader, macros).first->second;
    if (program.IsValid()) program.Use({&first, &second, &third, &RenderSettings::Current().globals}, textures);
    return program.IsValid();
}

void Device::FillViewport(Mixing mixing) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    SetMixing(mixing);
    geometry.DrawWhole(*quad_);
}

void Device::DrawTexture(const TexturePtr& source, Mixing mixing, bool sharpen) {
    if (Use("Copy", sharpen ? "#define SHARPEN\n" : "", SourceValues(source))) FillViewport(mixing);
}

TexturePtr Device::Temporary(glm::ivec2 size, TextureFormat format) {
    size = glm::max(size, 1);
    for (auto& [target, idleFrames] : pool_) {
        // The pool holds one reference itself, so a count above 1 means that somebody still uses
        // the target. Letting go of the pointer is all it takes to give one back.
        if (target.use_count() > 1 || target->Size() != size || target->Format() != format) continue;
        idleFrames = 0;
        // The previous holder may have changed the filter.
        target->filter = TextureFilter::Bilinear;
        return target;
    }
    pool_.push_back({Texture::RenderTarget(size.x, size.y, format)});
    return pool_.back().target;
}

void Device::EndFrame() {
    for (Pooled& pooled : pool_) ++pooled.idleFrames;
    // Erasing drops just the pool's reference, so a target that is still held elsewhere lives on.
    std::erase_if(pool_, [](const Pooled& pooled) { return pooled.idleFrames > kFramesKeptIdle; });
}

void Device::SetMixing(Mixing mixing) {
    if (mixing == Mixing::Replace) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (mixing == Mixing::Over)
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
}

ShaderValues SourceValues(const TexturePtr& source) {
    const glm::vec2 size = source->Size();
    ShaderValues values;
    values.SetTexture("_MainTex", source);
    // A source of 200 by 100 gives (0.005, 0.01, 200, 100).
    values.SetVector("_MainTex_TexelSize", {1.0f / size, size});
    return values;
}

std::string KeywordMacros(const ShaderValues& values) {
    std::string macros;
    for (const std::string& keyword : values.Keywords()) macros += "#define " + keyword + "\n";
    return macros;
}

}  // namespace wick::render::gl
