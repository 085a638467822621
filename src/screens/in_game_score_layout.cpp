/*
 * Builds the whole heads-up display in code. LayOutInGameScore puts the InGameScore component on
 * the root node, then hands it to one builder for each area: score strip, batting keys, bowling
 * keys, boosters and the umpire's decision. Each builder makes its nodes, stores references to
 * them in the component's fields and ties clicks and toggles to the component's handlers. Most
 * controls start hidden and wait for the match to show them. The loft key is built by a function
 * of its own, because the batting lesson draws the same key in the same place.
 */
#include "engine/animation/animator.h"
#include "menus/theme/page.h"
#include "screens/animate_power_up_panel.h"
#include "screens/hud_places.h"
#include "screens/in_game_score.h"
#include "screens/match_screen.h"
#include "screens/panels.h"
#include "screens/show_target_score_to_player.h"
#include "screens/tutorial_handler.h"

namespace wick::game {

using namespace theme;

namespace {

constexpr Color kGlass = kInk.WithAlpha(0.86f);
constexpr Color kRim = kWhite.WithAlpha(0.35f);

// Dresses both a key and its "On" face, so that icon and caption keep their places when the toggle
// flips and only the colours, glyph or words change.
void DressKey(const View& key, std::string_view glyph, const std::string& caption, Color ink) {
    key.Round(16).Outline(kRim);
    key.Icon(glyph, 40).At(Centre, 0, -14, 40, 40).Tint(ink);
    key.Heading("Text", caption, 28).Band(Centre, 22, 30, 6).Tint(ink);
}

/// The holder is what the match shows and hides; the toggle is on the same node.
Ref<ui::Toggle> MakeToggle(const View& face, InGameScore& hud, void (InGameScore::*handler)()) {
    // The child named "On" must be there already, since it is looked up here. The handlers take no
    // value, so the new state is dropped and they ask the toggle or its button themselves. The
    // hud's toggle field is filled only after this returns, so nothing here may flip the toggle.
    auto& toggle = face.Hidden().node().Add<ui::Toggle>();
    toggle.image = face;
    toggle.graphic = face.node().FindChild("On");
    toggle.onValueChanged.Add(&hud, [&hud, handler](bool) { (hud.*handler)(); });
    return toggle;
}

void AddBatsmanLine(const View& line, Color ink, Ref<ui::Text>& name, Ref<ui::Text>& runs, Ref<ui::Text>& balls) {
    name = line.Heading("Name", "", 25).Fill(0, 0, 84, 0).Align(Left).Tint(ink);
    runs = line.Heading("Runs", "", 27).At(Right, -34, 0, 50, 28).Align(Right).Tint(ink);
    balls = line.Heading("Balls", "", 21).At(Right, 0, 1, 28, 28).Align(Left).Tint(kMuted);
}

void AddScoreStrip(const View& root, InGameScore& hud) {
    // The parts stand at fixed places along the 660: sides from 18 to 154, score from 160 to 324,
    // overs from 328 to 404, divider from 404 to 415, and the batsmen from 426 to 648. Widening
    // one means moving its neighbours.
    const View strip = root.Group("ScoreStrip").At(Bottom, 0, -14, 660, 62);
    hud.m_panel = strip;
    strip.Bar("Ground", kGlass).Outline(kWhite.WithAlpha(0.16f), 1.5f);

    const View sides = strip.Group("Sides").At(Left, 18, 0, 136, 62);
    hud.m_playerTeamName = sides.Heading("PlayerTeam", "", 36).At(Left, 0, 0, 58, 62);
    sides.Label("Versus", "v", 17).Tint(kMuted);
    hud.m_opponentTeamName = sides.Heading("OpponentTeam", "", 36).At(Right, 0, 0, 58, 62);

    const View score = strip.Bar("Score", kAccent).At(Left, 160, 0, 164, 62).Row(6);
    // Runs and wickets are as wide as their text and share a row, so a third digit in the runs
    // pushes the wickets along instead of overlapping them.
    hud.m_Runs = score.Heading("Runs", "0", 54).FitWidth().Tint(kInk);
    hud.m_Wicket = score.Heading("Wickets", "0", 54).FitWidth().Tint(kInk);

    hud.m_Overs = strip.Heading("Overs", "0.0", 38).At(TopLeft, 328, 3, 76, 40);
    strip.Label("OversCaption", "OVERS", 12).Bold().At(BottomLeft, 326, -5, 76, 16).Tint(kMuted);
    strip.Bar("Divider", kWhite.WithAlpha(0.25f)).At(Left, 404, 0, 11, 44);
    AddBatsmanLine(strip.Group("Striker").At(TopRight, -12, 3, 222, 28), kAccent, hud.m_strikerName, hud.m_strikerRuns,
                   hud.m_ballsStrikerPlayed);
    AddBatsmanLine(strip.Group("NonStriker").At(BottomRight, -12, -3, 222, 28), kWhite, hud.m_nonStrikerName,
                   hud.m_nonStrikerRuns, hud.m_ballsNonStrikerPlayed);

    // Part of the strip, so that it takes its line afresh each time the strip comes back.
    const View target = strip.Group("Target").At(Top, 10, -30, 640, 28).Row(0);
    const View plate = target.Bar("Plate", kSteel.WithAlpha(0.92f)).FitWidth().Row(0, Centre, 20);
    auto& banner = target.node().Add<ShowTargetScoreToPlayer>();
    banner.plate = plate;
    // Two texts side by side, so that the lead and the rest of the line can be styled apart; the
    // plate grows with them.
    banner.Target = {plate.Heading("Lead", "", 23).FitWidth(), plate.Heading("Line", "", 23).FitWidth()};
}

View AddStanceArrow(const View& screen, std::string name, float side) {
    const View arrow = screen.IconButton(std::move(name), side < 0 ? icon::kLeft : icon::kRight).Tint(kGlass).Round(38);
    // The point comes from the same function that the batting lesson uses for its pointers, so the
    // hand still finds the arrow if it is moved. A radius of 38 on a box of 76 makes a circle.
    return AtScreenPoint(arrow, StanceArrowPoint(side), {76, 76});
}

void AddBattingControls(const View& root, InGameScore& hud) {
    const View loft = AddLoftFace(root, "LoftButton");
    hud.m_LoftButton = loft;
    hud.m_lofttoggle = MakeToggle(loft, hud, &InGameScore::OnLoftToggle);

    const View run = root.Shape("RunButton", kGood).At(BottomRight, -16, -14, 150, 110);
    DressKey(run, icon::kRun, "RUN", kWhite);
    // Covers the key while the toggle is on. The first tap therefore sends the striker running and
    // the face then offers to call him back, which the next tap does.
    DressKey(run.Shape("On", kBad).Hidden(), icon::kUndo, "GO BACK", kWhite);
    hud.m_RunButton = run;
    hud.m_runToggle = MakeToggle(run, hud, &InGameScore::OnRunToggle);

    // The two arrows are shown and hidden together through this group, so they are not hidden one
    // by one.
    const View arrows = root.Group("BattingControls").Hidden();
    hud.m_battingControls = arrows;
    AddStanceArrow(arrows, "MoveLeft", -1).OnClick(hud, &InGameScore::BattingPosLeftBtnClick);
    AddStanceArrow(arrows, "MoveRight", 1).OnClick(hud, &InGameScore::BattingPosRightBtnClick);
}

void AddBowlingControls(const View& root, InGameScore& hud) {
    const View side = root.Shape("BowlingSideButton", kGlass).At(TopLeft, 16, 170, 150, 72);
    // Both faces get the same dress and differ only in ground and arrow, so the key does not jump
    // when the side changes.
    const auto dress = [](const View& face, std::string_view arrow) {
        face.Round(14).Outline(kRim).Row(2);
        face.Icon(arrow, 36).Tint(kAccent);
        face.Heading("Text", "CHANGE\nSIDE", 25).FitWidth();
    };
    dress(side.Shape("Off", kGlass), icon::kLeft);
    dress(side.Shape("On", kNavy).Hidden(), icon::kRight);
    side.Round(14);
    hud.m_BowlingSideButton = side;
    hud.m_bowlingSideToggle = MakeToggle(side, hud, &InGameScore::OnBowlingSideToggle);

    const View field = root.Shape("FieldingPanel", kGlass).Round(14).Outline(kRim, 1.5f).Hidden();
    // Of the height of 132, the field's name takes 4 to 58 and the buttons 60 to 124. Across the
    // width of 196, two buttons of 64 with margins of 8 leave 52 for the caption between them.
    AtScreenPoint(field, {880, 422}, {196, 132});
    hud.m_FieldingPanel = field;
    hud.m_fieldingType = field.Heading("FieldingType", "", 27).Band(Top, 4, 54, 8).Wrap();
    field.Label("Caption", "FIELD", 13).Bold().Band(Bottom, -8, 64).Tint(kMuted);
    hud.m_fieldingLeftButton = field.IconButton("FieldLeft", icon::kLeft)
                                   .At(BottomLeft, 8, -8, 64, 64)
                                   .OnClick(hud, &InGameScore::OnFieldingLeftButton);
    hud.m_fieldingRightButton = field.IconButton("FieldRight", icon::kRight)
                                    .At(BottomRight, -8, -8, 64, 64)
                                    .OnClick(hud, &InGameScore::OnFieldingRightButton);
}

void AddBoosters(const View& root, InGameScore& hud) {
    // The row is wide enough for one set of three, 3 x 60 + 2 x 4 = 188 of 200, so the batting and
    // the bowling set are not meant to be seen together.
    const View panel = root.Group("PowerUps").At(TopLeft, 16, 94, 200, 62).Row(4, Left);
    const auto add = [&](STORE booster, void (InGameScore::*handler)(int)) {
        const View button = panel.Shape(NameOf(booster), kGlass).Round(12).Outline(kAccent).Size(60, 62).Hidden();
        button.Picture("Picture", "ui/boosters/" + NameOf(booster)).Fill(3);
        // The booster and the handler are captured by value because both are gone by the time of a
        // click; the hud is captured by reference and has to outlive the button.
        return Ref<Node>(button.OnClick([&hud, booster, handler] { (hud.*handler)(ToInt(booster)); }).node());
    };
    // Places in the two lists must follow the store ids, since the click handlers turn an id into
    // an index: id 0 is the first batting button, SPEED_BALL the first bowling one.
    for (int i = 0; i < 3; ++i) {
        hud.m_BattingPowerups.push_back(add(static_cast<STORE>(i), &InGameScore::OnBattingPowerupBtnClick));
        hud.m_BowlingPowerups.push_back(
            add(static_cast<STORE>(ToInt(STORE::SPEED_BALL) + i), &InGameScore::OnBowlingPowerupBtnClick));
    }

    // The panel's right edge is at 16 + 200 = 216, so a shift of 240 takes it wholly off the left
    // of the screen.
    constexpr Vec2 kOffScreen{-240, 0};
    panel.node().Add<AnimatePowerUpPanel>().m_AnimationList = {
        panel.Enters("ShowPower", kOffScreen), panel.Enters("ShowBowlingPower", kOffScreen),
        panel.Leaves("HidePower", kOffScreen), panel.Leaves("HideBowlingPower", kOffScreen)};
}

/// Comes in after `delay`, overshooting from `fromScale`, and fades while "Hide" is set.
Ref<anim::Animator> AnimateDecision(const View& view, float delay, float fromScale) {
    const auto opacity = [](Node& node, float value) { node.Get<ui::Box>()->opacity = value; };
    const auto scale = [](Node& node, float value) { node.Get<ui::Box>()->scale = value; };
    const anim::ClipRef in = anim::Clip::Make("In"), out = anim::Clip::Make("Out");
    // Both tracks hold their first value until the delay is over. For the call, with 0.38 and 2.4,
    // it is clear and large until 0.38, fully opaque at 0.50, a little too small at 0.53 and at
    // its true size at 0.66.
    in->Drive("", {{delay, 0}, {delay + 0.12f, 1}}, opacity);
    in->Drive("", {{delay, fromScale}, {delay + 0.15f, 0.94f}, {delay + 0.28f, 1}}, scale);
    out->Drive("", {{0, 1}, {0.15f, 0}}, opacity);

    const auto controller = std::make_shared<anim::Controller>();
    controller->AddState({"In", in});
    controller->AddState({"Out", out});
    // "Hide" drives both ways: 1 fades the view out, and 0 brings it in again from the start of
    // its clip, delay included.
    controller->AddTransition({"In"}, "Out", {.when = {anim::Is("Hide", 1)}, .fade = 0});
    controller->AddTransition({"Out"}, "In", {.when = {anim::Is("Hide", 0)}, .fade = 0});
    // Starts clear, so that the view does not flash up before its clip first sets the opacity.
    view.box().opacity = 0;
    return view.node().Add<anim::Animator>(controller);
}

void AddDecision(const View& root, InGameScore& hud) {
    const View decision = root.Group("UmpireDecision").At(Bottom, 0, -44, 520, 132).Hidden();
    hud.objUmpireDecision = decision;
    const View plate = decision.Group("Plate");
    plate.Bar("LeftFlash", kAccent).At(Left, -44, 0, 62, 132);
    plate.Bar("RightFlash", kAccent).At(Right, 44, 0, 62, 132);
    // Comes after the flashes so as to lie over them: each is 62 wide and stands out by 44, which
    // leaves 18 tucked under the ground.
    plate.Bar("Ground", kNavy).Shadow();
    hud.animator_UmpireDecisionBG = AnimateDecision(plate, 0.25f, 0.6f);
    // The call lands 0.13 seconds after its plate. Each has an animator of its own, so "Hide" must
    // be set on both.
    hud.animator_UmpireDecisionText = AnimateDecision(decision.Heading("Call", "", 128).Slanted(), 0.38f, 2.4f);
}

}  // namespace

// Returns the key visible and without a toggle: the HUD passes it to MakeToggle, which hides it,
// while the lesson adds its own touch area.
View AddLoftFace(const View& screen, std::string name) {
    const View face = AtScreenPoint(screen.Shape(std::move(name), kGlass), {51, 261}, {108, 78});
    DressKey(face, icon::kUp, "LOFT", kWhite);
    DressKey(face.Shape("On", kAccent).Hidden(), icon::kUp, "LOFT", kInk);
    return face;
}

void LayOutInGameScore(Node& node) {
    // The component comes first, as each builder writes into it and the handlers keep a reference
    // to it. It sits on the root of the nodes that call it.
    auto& hud = node.Add<InGameScore>();
    const View root(node);
    AddScoreStrip(root, hud);
    AddBattingControls(root, hud);
    AddBowlingControls(root, hud);
    AddBoosters(root, hud);
    AddDecision(root, hud);

    root.IconButton("Pause", icon::kPause)
        .Tint(kGlass)
        .At(TopLeft, 16, 16, 64, 64)
        .OnClick(hud, &InGameScore::OnPauseButtonClick);
    const View ready = root.Bar("Ready", kGlass).At(Bottom, 0, -126, 250, 48).Pulses({.scale = 1.06f}).Hidden();
    ready.Heading("Text", "TAP WHEN READY", 32).Tint(kAccent);
    hud.m_readyImage = ready;
    hud.m_BatsmanTimingSlider = root.Progress("Timing").At(Top, 0, 20, 300, 16).Hidden();

    const View tutorial = root.Group("TutorialPanel").Hidden();
    hud.m_TutorialPanel = tutorial;
    LayOutTutorialPanel(tutorial.node());
}

}  // namespace wick::game
