/*
 * Animates textures by changing the scale and offset of a material. The crowd and plain sprite
 * components set the scale of one cell on their first frame and then have UpdateSpriteOffset
 * called at an interval, while the light component works out its frame afresh from the clock.
 */
#include "presentation/environment/sprite_animations.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace wick::game {
namespace {

constexpr const char* kStepCall = "UpdateSpriteOffset";

Vec2 CellSize(int columns, int rows) {
    return {1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
}

}  // namespace

void CrowdSpriteAnimation::OnFirstFrame() {
    m_Renderers = node().GetAllInChildren<render::MeshRenderer>();
    // Cloned so that the source material stays as it was; the renderers share the clone, so one
    // offset write moves them all.
    m_Material = m_SourceMaterial ? m_SourceMaterial->Clone() : std::make_shared<render::Material>();
    m_Material->mainTextureScale = m_Tiling = CellSize(_NumColumns, _NumRows);
    for (const Ref<render::MeshRenderer>& renderer : m_Renderers) renderer->SetSharedMaterial(m_Material);
    CallEvery(0, _SwitchSpeedInSeconds, kStepCall, [this] { UpdateSpriteOffset(); });
}

void CrowdSpriteAnimation::UpdateSpriteOffset() {
    m_Offset += m_Tiling;
    // With four columns and one row, x goes 0.25, 0.5, 0.75 and back to 0, while y reaches 1 at
    // each step and returns to 0.
    if (m_Offset.x >= 1) m_Offset.x = 0;
    if (m_Offset.y >= 1) m_Offset.y = 0;
    m_Material->mainTextureOffset = m_Offset;
}

void SpriteAnimation::OnFirstFrame() {
    m_Renderer = node().Get<render::MeshRenderer>();
    if (!m_Renderer) return;
    m_Renderer->OwnMaterial().mainTextureScale = m_Tiling = CellSize(_NumColumns, _NumRows);
    m_Material = m_Renderer->SharedMaterial();
    CallEvery(0, _SwitchSpeedInSeconds, kStepCall, [this] { UpdateSpriteOffset(); });
}

void SpriteAnimation::UpdateSpriteOffset() {
    // Here m_Offset is the step, not the position: with four rows and a delta of 0.02, y is 0.005.
    // A step as large as a whole cell is dropped.
    m_Offset = m_Tiling * Time::Delta();
    if (m_Offset.y >= CellSize(_NumColumns, _NumRows).y) m_Offset = {};
    m_Material->mainTextureOffset.y += m_Offset.y;
}

void LightAnimation::ShowCurrentFrame() {
    const Ref<render::MeshRenderer> renderer = node().Get<render::MeshRenderer>();
    if (!renderer || numberOfFrames <= 0 || numberOfColumns <= 0 || numberOfRows <= 0) return;

    const float elapsedFrames = static_cast<float>(Time::Now()) * framesPerSecond;
    // At 10 frames a second with 8 frames and StartFrame 0, 1.25 seconds give 12.5, which wraps to
    // frame 4; with 4 columns that is column 0, row 1.
    currentframe = StartFrame + static_cast<int>(std::fmod(elapsedFrames, static_cast<float>(numberOfFrames)));
    const float column = std::trunc(std::fmod(static_cast<float>(currentframe), numberOfColumns));
    const float row = std::trunc(static_cast<float>(currentframe) / numberOfColumns);

    const Vec2 cell{1 / numberOfColumns, 1 / numberOfRows};
    render::Material& material = renderer->OwnMaterial();
    material.mainTextureScale = cell;
    material.mainTextureOffset = {cell.x * column, 1 - cell.y - cell.y * row};
}

}  // namespace wick::game
