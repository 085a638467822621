/*
 * Adds the people and things that run the match around actors who are already built. AddOfficials
 * sets the order: the controller and the wardrobe come before the fielding side, which takes both,
 * and the main camera before the cutaways and insets, which take its manager. One outfit for the
 * umpire is shared by his figure, the wardrobe and the toss.
 */
#include "scenes/match_officials.h"

#include "match/control/in_game_controller.h"
#include "match/control/stumps.h"
#include "match/control/umpire.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/delivery/runner.h"
#include "modes/achievement.h"
#include "presentation/effects.h"
#include "presentation/material_checker.h"
#include "scenes/camera_moves.h"
#include "scenes/match_scene_tuning.h"

namespace wick::game {
namespace {

// Reads the nodes of both strikers, so the batsmen must have been added by now, the inactive one
// included.
InGamecontroller& AddController(Node& root, const MatchActors& actors) {
    auto& match = root.AddChild("InGamecontroller").Add<InGamecontroller>();
    match.playerBatsMan_RH = actors.playerStriker->node();
    match.OpponentBatsMan_RH = actors.opponentStriker->node();
    match.RunPositons = actors.runPoints;
    match.stumps = actors.stumps;
    match.BatsManEnterPosition = actors.strikerEntrance;
    match.RunnerEnterPosition = actors.runnerEntrance;
    match.ExitPosition = actors.strikerExit;
    return match;
}

void AddUmpire(Node& root, const cast::Outfit& outfit) {
    Node& node = root.AddChild("Umpire", match_scene::kUmpireSpot);
    const cast::Figure figure = cast::BuildUmpire(node, outfit);
    // The animator is on the model but the Umpire script is on the node above it, so the listener
    // is pointed at that node to pass the clips' events on.
    figure.model->Add<AnimEventListener>().objReceiver = node;
    node.SetLayer(match_scene::kFieldersLayer).Add<Umpire>().Umpire_Animator = figure.animator;
}

void AddStrikersWicket(Node& root) {
    const cast::Wicket wicket = cast::BuildWicket(root, "Stumps_Batsman(Clone)");
    wicket.node->SetLocalPosition({0, 0, tuning::kStumpsZ}).Add<Stumps>().animationClips = wicket.clips;
}

// Gathers the materials of each outfit and the body and face that wear them. The umpire has a
// jersey here but no renderers. The bowler has renderers but no materials of his own, since he
// wears the fielding side's outfit.
MaterialChecker& AddWardrobe(Node& root, const MatchActors& actors, const cast::Outfit& umpireOutfit) {
    auto& wardrobe = root.AddChild("Wardrobe").Add<MaterialChecker>();
    wardrobe.playerMaterial = actors.playerOutfit.jersey;
    wardrobe.playerKitMaterial = actors.playerOutfit.kit;
    wardrobe.opponentMaterial = actors.opponentOutfit.jersey;
    wardrobe.opponentKitMaterial = actors.opponentOutfit.kit;
    wardrobe.runnerMaterial = actors.runnerOutfit.jersey;
    wardrobe.runnerKitMaterial = actors.runnerOutfit.kit;
    wardrobe.filderMaterial = actors.fieldingOutfit.jersey;
    wardrobe.filderKitMaterial = actors.fieldingOutfit.kit;
    wardrobe.umpireMaterial = umpireOutfit.jersey;

    wardrobe.playerRenderer = {actors.playerFigure.body, actors.playerFigure.face};
    wardrobe.opponentRenderer = {actors.opponentFigure.body, actors.opponentFigure.face};
    wardrobe.runnerRenderer = {actors.runnerFigure.body, actors.runnerFigure.face};
    wardrobe.bowlerRenderer = {actors.bowlerFigure.body, actors.bowlerFigure.face};
    return wardrobe;
}

}  // namespace

void AddOfficials(Node& root, const MatchActors& actors) {
    const cast::Outfit umpireOutfit = cast::NewOutfit();
    InGamecontroller& match = AddController(root, actors);
    AddUmpire(root, umpireOutfit);
    AddStrikersWicket(root);
    // The wardrobe is built as an argument, and so exists before any fielder is added.
    match_scene::AddFieldingSide(root, actors, match, AddWardrobe(root, actors, umpireOutfit));
    // Takes the controller's node where the other steps take the root.
    match_scene::AddTossSet(match.node(), actors, umpireOutfit);
    root.AddChild("Achievements").Add<Achievement>();
    root.AddChild("Effects").Add<Effects>();

    // The strikers and the runner share one layer; the bowler joins the umpire on the fielders'.
    for (Node* batsman : {&actors.playerStriker->node(), &actors.opponentStriker->node(), &actors.runner->node()}) {
        batsman->SetLayer(match_scene::kBatsmenLayer);
    }
    actors.bowler->node().SetLayer(match_scene::kFieldersLayer);
    CameraManager& cameras = match_scene::AddMainCamera(root, actors);
    match_scene::AddCutaways(root, cameras);
    match_scene::AddInsets(root, actors, match, cameras);
}

}  // namespace wick::game
