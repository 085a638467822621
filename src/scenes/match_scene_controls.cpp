// How the bowling controls and the batting joystick look.

#include <utility>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui.h"
#include "match/delivery/ball_cursor.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/scene_tags.h"
#include "match/delivery/tap_control.h"
#include "menus/theme/palette.h"
#include "menus/theme/view.h"
#include "scenes/match_scene_pieces.h"
#include "scenes/match_scene_tuning.h"

namespace wick::game::match_scene {
namespace {

using namespace theme;

// Just clear of y 0, where the top of the ground lies, so that a decal and the turf do not flicker
// through each other.
constexpr float kDecalHeight = 0.012f;
// The pitch is seen from far down its length, so what lies on it is drawn long to look round.
constexpr float kForeshortening = 2.4f;
constexpr float kCursorWidth = 0.7f;
// The cursor's picture is a single row of this many cells. At the 10 frames a second set below,
// one round of the pulse takes 0.6 seconds.
constexpr int kCursorCells = 6;
constexpr float kArrowLength = 2.8f;
constexpr float kArrowSwingRate = 1.3f;  // it moves on every GUI event, of which a frame has two
constexpr int kBelowTheMenus = -1;

// From the slowest to the no-ball.
constexpr Color kPaceColours[] = {
    kGood, kGood, kGood, Color::Hex(0x9bcf46), Color::Hex(0xd9d03a), kAccent, Color::Hex(0xff8a2b), kBad,
};

// The node that is dragged also carries the trigger for the ball's bounce, so the two cannot drift
// apart. The marker, the hints and the spin arrow are its children and move with it.
Node& AddCursor(Node& root) {
    Node& cursor =
        root.AddChild("Pitching cursor", {0, BallCursor::kHeight, tuning::kLengthZ[2]}).SetTag(tag::kPitchingCursor);
    auto& spot = cursor.Add<physics::SphereCollider>();
    spot.radius = 0.4f;  // about a frame of travel, so that the ball does not pause before it bounces
    spot.isTrigger = true;
    auto& drag = cursor.Add<BallCursor>();
    drag.xLimit = tuning::kCursorWidestOff;
    drag.yLimit = tuning::kCursorFullestZ;

    Node& marker = AddDecal(cursor, "Marker", "match/cursor", {kCursorWidth, kCursorWidth * kForeshortening});
    // Only the picture is turned off. The node stays active, with the pulse on it.
    marker.Get<render::MeshRenderer>()->SetEnabled(false);
    auto& pulse = marker.Add<Ball_Cursor_Animate>();
    pulse.colCount = pulse.totalCells = kCursorCells;
    pulse.rowCount = 1;
    pulse.fps = 10;
    return cursor;
}

// The player's arrow swings about the upright, and the computer's is tilted in the plane of the turf.
Node& AddSpinArrow(Node& cursor, BallIndicatorScript& controls) {
    // A chain of nodes, each with one job: Direction shows or hides the arrow, Swing turns it for
    // the player, Turf lays the plane flat and Tilt turns it for the computer. Keep the nesting,
    // as each turn acts on all that hangs below it.
    Node& holder = cursor.AddChild("Spin");
    controls.BallDirectionObj = holder.AddChild("Direction").SetActive(false);
    controls.Indicator = controls.BallDirectionObj->AddChild("Swing");
    // The quarter turn about x stands the z axis of Turf upright, so that turning Tilt about its
    // own z moves the arrow flat over the ground.
    controls.SpinDirObj = controls.Indicator->AddChild("Turf").SetLocalEuler({90, 0, 0}).AddChild("Tilt");

    Node& arrow = AddDecal(*controls.SpinDirObj, "Arrow", "match/spin_arrow", {0.6f, kArrowLength});
    // Set in world space to undo the quarter turn inherited from Turf, which would stand the decal
    // on edge. The centre goes half a length ahead, 1.4, so that the arrow's tail is on the cursor
    // and it turns about that end.
    arrow.SetRotation({}).SetPosition(cursor.Position().WithY(kDecalHeight) + kForward * kArrowLength / 2);
    for (std::size_t i = 0; i < controls.Pos.size(); ++i) {
        // Marks are one unit apart, from x -2: index 0 is at -2, index 2 at 0.
        controls.Pos.at(i) = controls.BallDirectionObj->AddChild("Direction mark", {static_cast<float>(i) - 2, -4, 0});
    }
    return holder;
}

// There are two switches: the holder returned here goes into `HideObj`, and the bar inside it,
// hidden at first, is `PowerIndicator`. Either one can hide the bar.
Node& AddPaceBar(const View& screen, BallIndicatorScript& controls) {
    constexpr float kSegmentHeight = 24;
    constexpr float kSegmentPitch = 29;

    const View holder = screen.Group("Pace");
    const View bar = holder.Panel("PaceBar", kInk.WithAlpha(0.82f)).At(Left, 124, 0, 96, 284).Hidden();
    bar.Heading("Caption", "PACE", 26).At(Bottom, 0, -6, 90, 32);
    controls.PowerIndicator = bar;

    // Slots are placed at -42, -71 and so on to -245 for the eighth colour, with a gap of 5
    // between them. Another colour would need a taller panel than 284.
    float y = -42;
    for (const Color colour : kPaceColours) {
        const View slot = bar.Bar("Slot", Lerp(kInk, colour, 0.25f)).At(Bottom, 0, y, 74, kSegmentHeight);
        // The bright segment is what the script gets, not its slot. With a segment hidden, the
        // slot still shows the colour dimly, a quarter of the way from ink.
        controls.PowerBars.emplace_back(slot.Bar("Segment", colour).node());
        y -= kSegmentPitch;
    }
    // The last segment is the no-ball. Its warning hangs on the slot, so it does not vanish with
    // the segment.
    View(*controls.PowerBars.back()->Parent()).Heading("Warning", "NO BALL", 17);
    return holder.node();
}

ui::Joystick& AddJoystick(const View& screen) {
    // The rounding is half the width, 95 of 190, which makes a circle; the knob does the same with
    // 40 of 80.
    const View base =
        screen.Shape("Joystick", kInk.WithAlpha(0.55f)).At(BottomLeft, 50, -40, 190, 190).Round(95).Outline(kWhite, 3);
    auto& joystick = base.Hidden().node().Add<ui::Joystick>();
    joystick.springsBack = false;  // a mouse cannot hold it and press the shot button too
    joystick.knob = base.Shape("Knob", kAccent).At(Centre, 0, 0, 80, 80).Round(40).box();
    return joystick;
}

}  // namespace

Node& AddDecal(Node& parent, std::string name, std::string_view picture, Vec2 size) {
    // The quad lies flat, so the second part of `size` goes to z. Children of a decal would
    // inherit this scale.
    Node& decal = parent.AddChild(std::move(name)).SetLocalScale({size.x, 1, size.y});
    // Sets the world height after the decal has its parent. A decal under the cursor, which rides
    // at its own height, thus still lands on the turf.
    decal.SetPosition(decal.Position().WithY(kDecalHeight));
    decal.Add<render::MeshRenderer>(render::Mesh::GroundQuad(), render::Material::Unlit(render::Texture::Load(picture),
                                                                                        kWhite, render::Blend::Alpha));
    return decal;
}

// Returns the cursor, and leaves the joystick and the helper label in `fixtures` for the batting
// side to use.
Node& AddControls(Node& root, BattingFixtures& fixtures) {
    Node& node = root.AddChild("Bowling controls");
    node.Add<TapControl>();
    auto& controls = node.Add<BallIndicatorScript>();
    controls.Speed_1 = kArrowSwingRate;
    // The length marks follow the order of `kLengthZ`, so an index means the same length in both.
    for (const float z : tuning::kLengthZ) controls.BallLengthTypes.emplace_back(node.AddChild("Length", {0, 0, z}));

    Node& cursor = AddCursor(root);
    // Wider than the marker by 2.2 and stretched alike: 1.54 across and about 3.7 along the pitch.
    const Vec2 hintSize = Vec2{1, kForeshortening} * kCursorWidth * 2.2f;
    controls.ArrowBall = AddDecal(cursor, "Drag hint", "match/drag_hint", hintSize).SetActive(false);
    controls.Tutobj = AddDecal(cursor, "Lesson hint", "match/drag_hint", hintSize).SetActive(false);

    Node& canvas = root.AddChild("Match controls");
    canvas.Add<ui::Canvas>().sortOrder = kBelowTheMenus;
    const View screen(canvas);
    // Braces run their elements from left to right, so the spin holder comes first and the pace
    // holder second.
    controls.HideObj = {AddSpinArrow(cursor, controls), AddPaceBar(screen, controls)};
    fixtures.joystick = AddJoystick(screen);
    fixtures.helperText = screen.Label("Helper", "").Hidden();
    return cursor;
}

}  // namespace wick::game::match_scene
