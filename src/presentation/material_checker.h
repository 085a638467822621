#pragma once

#include <span>
#include <vector>

#include "core/player_details.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace wick::render {
class MeshRenderer;
}

namespace wick::game {

// The two renderers of a figure. The body wears his skin in slot 0 and his jersey in slot 1.
struct FigureRenderers {
    Ref<render::MeshRenderer> body;
    Ref<render::MeshRenderer> face;
};

void ChangeSkinMaterial(const Player_Details& player, const FigureRenderers& figure);
void SwapSkinMaterial(const FigureRenderers& first, const FigureRenderers& second);
void RandomiseColor(std::span<Color> SkinColor);

// The wardrobe. It puts the sides' textures into the shared materials, and keeps each player's skin on the figure that
// plays him.
class MaterialChecker : public Component {
public:
    static Ref<MaterialChecker> Instance();

    // For the toss only the two sides' colours and the umpire are needed.
    void AssignTexToMat(bool isPlayerBatting, bool bToss);
    void OnBatsmanStrikeChange(bool isPlayerBatting);
    void OnNewBatsman(bool isPlayerBatting);
    // The old bowler takes the new one's place in the field.
    void OnBowlerChanged(int iPrevIndex, int iNewIndex);

    render::MaterialPtr playerMaterial, playerKitMaterial;
    render::MaterialPtr opponentMaterial, opponentKitMaterial;
    render::MaterialPtr runnerMaterial, runnerKitMaterial;
    render::MaterialPtr filderMaterial, filderKitMaterial;  // of the whole fielding side
    render::MaterialPtr umpireMaterial;

    FigureRenderers playerRenderer;  // the two sides' strikers
    FigureRenderers opponentRenderer;
    FigureRenderers runnerRenderer;
    FigureRenderers bowlerRenderer;
    FigureRenderers bowlerFielderRenderer;
    FigureRenderers wicketkeeperRenderer;
    std::vector<FigureRenderers> fielderRenderers;  // in the order of the match controller's Fielders

private:
    void DressSides();
    void DressField(bool isPlayerBatting);
    void ExchangeWithBowler(const FigureRenderers& figure);
};

// Gives a figure that stands alone, such as a captain at the toss, a player's skin.
struct SkinMaterialChecker : Component {
    void SetSkinMaterials(const Player_Details& player) const { ChangeSkinMaterial(player, playerRenderer); }

    FigureRenderers playerRenderer;
};

// Gives each of its renderers a skin tone at random.
class SkinToneChnage : public Component {
public:
    std::vector<Ref<render::MeshRenderer>> SkintoneMat;
    std::vector<Color> SkinTone;

private:
    void OnFirstFrame() override;
};

}  // namespace wick::game
