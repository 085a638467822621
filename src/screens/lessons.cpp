// The look of the two lessons, and the trigger on the bowler's run-up.

#include "screens/lessons.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/camera.h"
#include "match/control/in_game_controller.h"
#include "match/roles.h"
#include "screens/bats_man_hand_tutorial.h"
#include "screens/bowling_hand_tutorial.h"
#include "screens/hud_places.h"
#include "screens/touch_area.h"

namespace wick::game {

using namespace theme;

namespace {

constexpr int kAboveMenus = 10;             // a canvas order
constexpr Vec3 kTriggerPlace{0, 1, -9.6f};  // the bowler's delivery stride
// Used only when controlCount is not zero; otherwise the hint comes as soon as the bowler enters
// the trigger.
constexpr float kTapHintDelay = 0.375f;     // seconds; by then the ball is on its way
constexpr Vec2 kHandSize{96, 96};
// Given as shares of the picture, from its top left: on a hand of 96 by 96 the tip is about 40
// across and 6 down. Another picture needs another point.
constexpr Vec2 kFingertip{0.42f, 0.06f};  // on the picture of the hand

/// Tells the batting lesson that the bowler is about to let go.
class BatsManTutorial : public Component, public physics::ContactListener {
    void OnTriggerEnter(physics::Collider& other) override {
        if (!other.HasTag("Bowler")) return;
        Log::Info("Here");
        const Ref<BatsManHandTutorial> lesson = BatsManHandTutorial::Instance();
        // The hint is due only while the player bats and the lesson still has steps to show.
        const bool due = TheMatch().isPlayerBatting && lesson->HasStepsLeft();
        if (due && TheGame().controlCount != 0) {
            // The lesson is captured by value, so the delayed call holds its own reference after
            // this method has returned.
            CallAfter(kTapHintDelay, "DelayCall", [lesson] { lesson->ReadyToball = true; });
        } else {
            // Sets the flag at once, and also clears it when no hint is due, so that an earlier
            // delivery's flag does not linger.
            lesson->ReadyToball = due;
        }
    }
};

/// Keeps its box over a point of the match.
class OverWorldPoint : public Component {
public:
    explicit OverWorldPoint(Ref<Node> target) : target(target) {}

private:
    // Runs late in the frame, so that the box follows where the target has moved to and does not
    // trail a frame behind.
    void OnLateUpdate() override {
        const Vec3 pixel = render::Camera::Main()->WorldToScreenPoint(target->Position());
        ui::Box& box = *node().Get<ui::Box>();
        // Screen pixels count up from the bottom and anchors down from the top, hence the 1 - y.
        // On a screen of 1920 x 1080 the pixel (960, 270) becomes (0.5, 0.75). Setting both
        // anchors to one point moves the box without stretching it.
        box.anchorMin = box.anchorMax = {pixel.x / Screen::Size().x, 1 - pixel.y / Screen::Size().y};
    }

    Ref<Node> target;
};

View AddCanvas(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<ui::Canvas>().sortOrder = kAboveMenus;
    return View(node);
}

/// A hand whose fingertip rests on the middle of its parent.
View AddHand(const View& parent) {
    const View hand = parent.Picture("Hand", "ui/items/hand").Size(kHandSize.x, kHandSize.y);
    // The pivot is the point of the box that gets placed, so moving it to the fingertip puts the
    // tip, and not the picture's middle, on the target.
    hand.box().pivot = kFingertip;
    return hand;
}

View AddTappingHand(const View& parent) {
    return AddHand(parent).Pulses({.shift = {10, 18}}, 0.4f);
}

View AddPointer(const View& screen, std::string name, Vec2 point) {
    // The group has no size, so its middle is the point itself and the fingertip lands exactly
    // there.
    const View pointer = AtScreenPoint(screen.Group(std::move(name)), point, {}).Hidden();
    AddTappingHand(pointer);
    return pointer;
}

View AddCaption(const View& screen) {
    const View box = screen.Bar("Hint", kInk.WithAlpha(0.92f)).Outline(kAccent).At(Top, 0, 22, 720, 68).Hidden();
    box.Heading("Text", "", 38).Fill(24, 0, 24, 0);
    return box;
}

/// One state for each way that the hand can swipe, chosen by "Hor" and "Ver".
anim::ControllerRef SwipeController() {
    constexpr float kReach = 170;
    // Pairs of across and up, with -1 for left or down. The two upward diagonals are not among
    // them, so such a pair matches no transition and the hand keeps its last swipe.
    constexpr int kWays[][2] = {{0, -1}, {-1, -1}, {1, -1}, {-1, 0}, {0, 1}, {1, 0}};
    const auto controller = std::make_shared<anim::Controller>();
    for (const auto [across, up] : kWays) {
        // Boxes count downwards, so up is negated: {0, -1} becomes a stroke of (0, 170), down the
        // screen. Normalizing keeps the diagonals as long as the rest, with {1, -1} giving about
        // (120, 120).
        const Vec2 stroke = Vec2{static_cast<float>(across), static_cast<float>(-up)}.Normalized() * kReach;
        const anim::ClipRef clip = anim::Clip::Make(fmt::format("Swipe {} {}", across, up), 0.8f, true);
        // The hand rests until 0.15, reaches the end of the stroke at 0.55 and stays there for the
        // rest of the 0.8 seconds, so that the eye can catch the direction.
        clip->Drive("", {{0.15f, 0}, {0.55f, 1}},
                    [stroke](Node& hand, float share) { hand.Get<ui::Box>()->position = stroke * share; });
        controller->AddState({clip->name, clip});
        // Leads in from whichever state is playing, so the lesson can change the direction at will
        // by setting "Hor" and "Ver".
        controller->AddAnyStateTransition(clip->name,
                                          {.when = {anim::Is("Hor", across), anim::Is("Ver", up)}, .fade = 0});
    }
    return controller;
}

// Returns the button and hands its tapping hand back through the last parameter. The hand starts
// hidden while the button does not, so the lesson can point at one of the two shots with both in
// view.
Ref<Node> AddShotArea(const View& screen, std::string name, Vec2 point, std::string_view glyph, Ref<Node>& hand) {
    const View area = AtScreenPoint(screen.Shape(std::move(name), kInk.WithAlpha(0.7f)), point, {124, 124});
    area.Round(62).Outline(kAccent, 4).Icon(glyph, 64);
    area.node().Add<TouchArea>();
    // The finger taps the button's rim, so that the arrow of the shot stays in sight.
    hand = AddTappingHand(area.Group("Rim").At(BottomRight, -22, -22, 0, 0)).Hidden();
    return area;
}

void AddBattingLesson(Node& node, Node& pitchingCursor, Node& striker) {
    auto& lesson = node.Add<BatsManHandTutorial>();
    lesson.BallCursor = pitchingCursor;
    lesson.Player = striker;
    // One caption for each kind of hint, in the order of moving, lofting, swiping and tapping.
    // Keep the order when changing the words.
    lesson.TextToShow = {"TAP AN ARROW TO MOVE INTO LINE", "TAP LOFT TO HIT IT IN THE AIR",
                         "GET READY TO SWIPE THIS WAY AS THE BALL COMES", "TAP THE BUTTON TO PLAY YOUR SHOT"};
    const View screen = AddCanvas(node, "Hints");
    lesson.cam = screen;

    const View movement = screen.Group("MovementHint").Hidden();
    lesson.MovementTut = movement;
    for (const float side : {-1.0f, 1.0f})
        AddPointer(movement, "Pointer", StanceArrowPoint(side) + Vec2{10, 16}).node().SetActive(true);

    // The same key in the same place as the one on the HUD, but with a touch area in place of a
    // toggle. The node serves the lesson both as the hint and as the button.
    const View loft = AddLoftFace(screen, "Loft").Outline(kAccent, 3).Hidden();
    loft.node().Add<TouchArea>();
    AddTappingHand(loft.Group("Corner").At(BottomRight, -14, -14, 0, 0));
    lesson.LoftTut = lesson.LoftButton = loft;

    const View swipe = AtScreenPoint(screen.Group("SwipeHint"), {480, 300}, {}).Hidden();
    swipe.Shape("Start", kWhite.WithAlpha(0.35f)).Round(26).Outline(kWhite, 3).Size(52, 52);
    lesson.HandTutorial = swipe;
    lesson.AnimHand = AddHand(swipe).node().Add<anim::Animator>(SwipeController());
    // Keeps the hand swiping even when game time is slowed or stopped.
    lesson.AnimHand->useUnscaledTime = true;

    const View taps = screen.Group("TapHint").Hidden();
    lesson.TapImage = taps;
    lesson.LeftButton = AddShotArea(taps, "LeftShot", {290, 435}, icon::kLeft, lesson.Tap1TutHand);
    lesson.RightButton = AddShotArea(taps, "RightShot", {640, 435}, icon::kDown, lesson.Tap2TutHand);

    const View caption = AddCaption(screen);
    lesson.TextHolder = caption;
    lesson.textTut = caption;
    const View diagnostics = screen.Group("Diagnostics").Band(Top, 100, 60).Column(0).Hidden();
    lesson.Helper = diagnostics.Label("Helper", "").Grow();
    lesson.herlper = diagnostics.Label("herlper", "").Grow();
}

// The captions run in the order of marker, pace and spin, as do the three pointers. The marker and
// spin hints are given no place of their own, because OverWorldPoint moves them onto the pitching
// cursor each frame; the pace hint stands at a fixed point of the screen.
void AddBowlingLesson(Node& node, Node& pitchingCursor) {
    auto& lesson = node.Add<BowlingHandTutorial>();
    lesson.textForTut = {"DRAG THE MARKER, AND LET GO TO FIX YOUR LENGTH", "TAP TO STOP THE PACE BAR",
                         "TAP TO CHOOSE WHICH WAY IT TURNS"};
    const View screen = AddCanvas(node, "Hints");
    lesson.hints = screen;
    lesson.MarkerTut = AddPointer(screen, "MarkerHint", {});
    lesson.MarkerTut->Add<OverWorldPoint>(pitchingCursor);
    lesson.PowerTut = AddPointer(screen, "PaceHint", {135, 320});
    lesson.DirTut = AddPointer(screen, "SpinHint", {});
    lesson.DirTut->Add<OverWorldPoint>(pitchingCursor);
    const View caption = AddCaption(screen);
    lesson.TextBox = caption;
    lesson.TutorialText = caption;
}

}  // namespace

void AddLessons(Node& root, Node& pitchingCursor, Node& playersStriker) {
    AddBattingLesson(root.AddChild("BattingLesson"), pitchingCursor, playersStriker);
    AddBowlingLesson(root.AddChild("BowlingLesson"), pitchingCursor);

    // The listener shares a node with the collider whose contacts it hears. Being a trigger, the
    // box lets the bowler run through. It is 8 wide, to catch him on either side of the wicket,
    // and only 0.3 deep, so that the moment of entry is well defined; 2 high about a centre at 1,
    // it reaches from 0 to 2.
    Node& trigger = root.AddChild("BattingLessonTrigger", kTriggerPlace);
    auto& zone = trigger.Add<physics::BoxCollider>();
    zone.size = {8, 2, 0.3f};
    zone.isTrigger = true;
    trigger.Add<BatsManTutorial>();
}

}  // namespace wick::game
