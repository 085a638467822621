#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

// Components that step a material's main texture through the cells of a sheet.
namespace wick::game {

/// Steps all the renderers at and below its node together, through one copy of a material. Rows and columns advance
/// at once, so a sheet should have one row.
class CrowdSpriteAnimation : public Component {
public:
    void UpdateSpriteOffset();

    float _SwitchSpeedInSeconds = 0.25f;
    int _NumRows = 1;
    int _NumColumns = 1;
    Vec2 m_Offset;
    Vec2 m_Tiling{1, 1};
    std::vector<Ref<render::MeshRenderer>> m_Renderers;
    render::MaterialPtr m_Material;
    render::MaterialPtr m_SourceMaterial;

private:
    void OnFirstFrame() override;
};

/// Scrolls its renderer's texture upwards by small steps.
class SpriteAnimation : public Component {
public:
    void UpdateSpriteOffset();

    float _SwitchSpeedInSeconds = 0.25f;
    int _NumRows = 1;
    int _NumColumns = 1;
    Vec2 m_Offset;
    Vec2 m_Tiling{1, 1};
    Ref<render::MeshRenderer> m_Renderer;
    render::MaterialPtr m_Material;

private:
    void OnFirstFrame() override;
};

/// Plays a sheet's frames by the game's clock, from left to right and from the top down.
class LightAnimation : public Component {
public:
    int numberOfFrames = 0;
    int StartFrame = 0;
    int currentframe = 0;
    float numberOfColumns = 0;
    float numberOfRows = 0;
    float framesPerSecond = 10;

private:
    void OnFirstFrame() override { ShowCurrentFrame(); }
    void OnFixedStep() override { ShowCurrentFrame(); }
    void ShowCurrentFrame();
};

}  // namespace wick::game
