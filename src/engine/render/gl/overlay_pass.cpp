/*
 * Draws a 2D list over the current target. The vertices of the whole list are uploaded once, and
 * then each batch draws its range of indices with its own texture and clip rectangle, in list
 * order, so later batches cover earlier ones.
 */
#include "engine/render/gl/overlay_pass.h"

#include <glm/gtc/matrix_transform.hpp>

namespace wick::render::gl {
namespace {

void Clip(Rect clip, glm::ivec2 size) {
    const glm::ivec2 from = glm::clamp(glm::ivec2(glm::round(glm::vec2(clip.x, clip.y))), glm::ivec2(0), size);
    const glm::ivec2 to =
        glm::clamp(glm::ivec2(glm::round(glm::vec2(clip.x + clip.width, clip.y + clip.height))), from, size);
    // The clip counts y from the top but GL counts from the bottom: in a target 100 high, a clip
    // at y 10 with height 20 becomes a scissor at y 70.
    glScissor(from.x, size.y - to.y, to.x - from.x, to.y - from.y);
}

}  // namespace

void DrawOverlay(Device& device, const DrawList& list, glm::ivec2 size) {
    if (list.Batches().empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    Device::SetMixing(Mixing::Over);
    device.geometry.BindTransient(list.Vertices(), list.Indices());

    ShaderValues values;
    const glm::vec2 extent = size;
    values.SetMatrix("uViewProjection", glm::orthoRH_NO(0.0f, extent.x, extent.y, 0.0f, -1.0f, 1.0f));
    for (const DrawList::Batch& batch : list.Batches()) {
        const bool bottomUp = batch.texture && batch.texture->IsRenderTarget();
        values.SetTexture("_MainTex", batch.texture);
        values.SetVector("uTextureTransform", bottomUp ? glm::vec4(1, -1, 0, 1) : glm::vec4(1, 1, 0, 0));
        Clip(batch.clip, size);
        if (device.Use("Overlay", batch.texture ? "" : "#define UNTEXTURED\n", values))
            Geometry::Draw(batch.firstIndex, batch.indexCount);
    }
    // A scissor left on would also cut later clears and blits.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace wick::render::gl
