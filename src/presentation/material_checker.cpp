/*
 * Dresses the figures of a match in skins and team colours. Team textures are loaded into a few
 * materials that figures share, while a figure's skin follows from its player's position in a
 * roster. AssignTexToMat does the full dressing; the later handlers for strike, new batsman and
 * bowler change skins only. Swaps read the skins already on the figures, so dressing has to come
 * first.
 */
#include "presentation/material_checker.h"

#include "core/game_manager.h"
#include "core/live_event.h"
#include "engine/render/mesh_renderer.h"
#include "match/control/in_game_controller.h"
#include "match/fielding/fielder.h"
#include "match/fielding/wicket_keeper.h"
#include "match/roles.h"
#include "scenes/cast.h"

namespace wick::game {
namespace {

constexpr std::size_t kSkinSlot = 0;
constexpr std::size_t kJerseySlot = 1;
constexpr const char* kTextureFolder = "TEXTURES/CricketTeamTextures";

const char* PoolName() {
    const GameManager& game = TheGame();
    // The event's own type counts only while live events are played and one is set. Any type but
    // ZQP uses the WQM textures.
    const bool isLive = game.isPlayingLiveEvents() && game.CurrPlayingEvent;
    const eTournament pool = isLive ? game.CurrPlayingEvent->TournamentType : game.m_TournamentType;
    return pool == eTournament::ZQP ? "ZQP" : "WQM";
}

void LoadColours(eTeam team, render::Material& jersey, render::Material& kit) {
    // Changes the material in place, so figures that already share it show the new texture without
    // being dressed again.
    jersey.mainTexture = render::Texture::Load(fmt::format("{}/{}_Teams/Jersey/{}", kTextureFolder, PoolName(), team));
    kit.mainTexture = render::Texture::Load(fmt::format("{}/{}_Teams/Kit/{}_KIT", kTextureFolder, PoolName(), team));
}

const Roster& SideOf(bool isPlayers) {
    return isPlayers ? TheGame().PlayerTeam : TheGame().OpponentTeam;
}

void SetSkin(const FigureRenderers& figure, const render::MaterialPtr& skin) {
    figure.body->SetSharedMaterial(skin, kSkinSlot);
    figure.face->SetSharedMaterial(skin);
}

// A position that names nobody in the side, as a damaged saved match can give, leaves the figure's skin as it was.
void DressSkin(const FigureRenderers& figure, const Roster& side, int player) {
    if (player >= 0 && player < std::ssize(side)) ChangeSkinMaterial(*side[player], figure);
}

void Dress(const FigureRenderers& figure, const Roster& side, int player, const render::MaterialPtr& jersey) {
    DressSkin(figure, side, player);
    // Put on even when DressSkin found no player at that position.
    figure.body->SetSharedMaterial(jersey, kJerseySlot);
}

}  // namespace

void ChangeSkinMaterial(const Player_Details& player, const FigureRenderers& figure) {
    SetSkin(figure, cast::LoadSkinMaterial("Materials/Player_Skins_Materials/" + NameOf(player.CharacterSkin)));
}

void SwapSkinMaterial(const FigureRenderers& first, const FigureRenderers& second) {
    // Held because the next line overwrites the first figure. Only bodies are read, and SetSkin
    // gives each face the skin of its new body.
    const render::MaterialPtr skin = first.body->SharedMaterial(kSkinSlot);
    SetSkin(first, second.body->SharedMaterial(kSkinSlot));
    SetSkin(second, skin);
}

void RandomiseColor(std::span<Color> SkinColor) {
    // A Fisher-Yates shuffle from the back: for four colours k is 3, 2 and 1. The signed cast
    // makes an empty span start at -1, so the loop does not run.
    for (int k = static_cast<int>(SkinColor.size()) - 1; k > 0; --k) {
        std::swap(SkinColor[k], SkinColor[Random::Cosmetic().Range(0, k + 1)]);
    }
}

Ref<MaterialChecker> MaterialChecker::Instance() {
    return FindShared<MaterialChecker>();
}

void MaterialChecker::AssignTexToMat(bool isPlayerBatting, bool bToss) {
    DressSides();
    // With bToss set, the runner, fielders, bowler and keeper are left as they were.
    if (!bToss) DressField(isPlayerBatting);
}

void MaterialChecker::DressSides() {
    const GameManager& game = TheGame();
    LoadColours(game.playerTeamIndex, *playerMaterial, *playerKitMaterial);
    LoadColours(game.opponentTeamIndex, *opponentMaterial, *opponentKitMaterial);
    umpireMaterial->mainTexture = render::Texture::Load(fmt::format("{}/Umpire/{}_UMPIRE", kTextureFolder, PoolName()));
    // BatsManIndex is looked up in both rosters, so each side's batting figure is dressed
    // whichever side bats.
    Dress(playerRenderer, game.PlayerTeam, game.BatsManIndex, playerMaterial);
    Dress(opponentRenderer, game.OpponentTeam, game.BatsManIndex, opponentMaterial);
}

void MaterialChecker::DressField(bool isPlayerBatting) {
    const GameManager& game = TheGame();
    LoadColours(isPlayerBatting ? game.playerTeamIndex : game.opponentTeamIndex, *runnerMaterial, *runnerKitMaterial);
    LoadColours(isPlayerBatting ? game.opponentTeamIndex : game.playerTeamIndex, *filderMaterial, *filderKitMaterial);
    Dress(runnerRenderer, SideOf(isPlayerBatting), game.RunnerIndex, runnerMaterial);

    const Roster& side = SideOf(!isPlayerBatting);
    for (std::size_t i = 0; i < fielderRenderers.size(); ++i) {
        // Renderer i belongs to fielder i, so both lists must keep the same order and Fielders
        // must be at least as long.
        Dress(fielderRenderers[i], side, TheMatch().Fielders.at(i)->iPlayerIndex, filderMaterial);
    }
    Dress(bowlerRenderer, side, game.BowlerIndex, filderMaterial);
    Dress(bowlerFielderRenderer, side, game.BowlerIndex, filderMaterial);
    Dress(wicketkeeperRenderer, side, TheKeeper().iPlayerIndex, filderMaterial);
}

void MaterialChecker::OnBatsmanStrikeChange(bool isPlayerBatting) {
    // Skins alone change hands, since DressField has loaded the batting side's colours for the
    // runner.
    SwapSkinMaterial(isPlayerBatting ? playerRenderer : opponentRenderer, runnerRenderer);
}

// Both are dressed, since the new man may already have changed ends.
void MaterialChecker::OnNewBatsman(bool isPlayerBatting) {
    const Roster& side = SideOf(isPlayerBatting);
    DressSkin(isPlayerBatting ? playerRenderer : opponentRenderer, side, TheGame().BatsManIndex);
    DressSkin(runnerRenderer, side, TheGame().RunnerIndex);
}

void MaterialChecker::OnBowlerChanged(int iPrevIndex, int iNewIndex) {
    // With -1 there is no earlier bowler to take over the new one's place in the field.
    if (iPrevIndex == -1 || iPrevIndex == iNewIndex) return;
    if (TheKeeper().iPlayerIndex == iNewIndex) {
        TheKeeper().iPlayerIndex = iPrevIndex;
        return ExchangeWithBowler(wicketkeeperRenderer);
    }
    for (std::size_t i = 0; i < fielderRenderers.size(); ++i) {
        Fielder& fielder = *TheMatch().Fielders.at(i);
        if (fielder.iPlayerIndex != iNewIndex) continue;
        // If 10 bowled and 7 takes over, the fielder who was 7 becomes 10, so the old bowler fills
        // the gap that the new one leaves.
        fielder.iPlayerIndex = iPrevIndex;
        return ExchangeWithBowler(fielderRenderers[i]);
    }
}

void MaterialChecker::ExchangeWithBowler(const FigureRenderers& figure) {
    SwapSkinMaterial(bowlerRenderer, figure);
    // Read after the swap, so that the bowler's second figure gets the new bowler's skin and not
    // the old one's.
    SetSkin(bowlerFielderRenderer, bowlerRenderer.body->SharedMaterial(kSkinSlot));
}

void SkinToneChnage::OnFirstFrame() {
    if (SkinTone.empty()) return;
    for (const Ref<render::MeshRenderer>& renderer : SkintoneMat) {
        // Each renderer draws its own tone, so two may get the same one. The colour goes on its
        // own material, not one shared with others.
        renderer->OwnMaterial().SetColor("_SkinColor", Random::Cosmetic().Pick(SkinTone));
    }
}

}  // namespace wick::game
