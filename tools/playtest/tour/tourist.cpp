/*
 * Drives one session of the game by its widgets and takes pictures on the way. There are two
 * sources of pictures besides direct calls to Shoot: WatchMatch, called through session.stepped,
 * takes hints and cameras, and the check inside PlayUntil takes new screens while the bot plays.
 * Both rely on the album to drop repeats. Methods that wait throw when the game does not get
 * there.
 */
#include "playtest/tour/tourist.h"

#include "core/game_manager.h"
#include "engine/ui/inspection.h"
#include "match/control/in_game_controller.h"
#include "menus/pop_up_manager.h"
#include "presentation/camera_manager.h"
#include "screens/in_game_score.h"

namespace wick::playtest {
namespace {

using namespace game;

constexpr int kFramesToSettle = 24;
constexpr int kFramesForACamera = 16;
constexpr int kFramesForAHint = 1;   // the bot is quick to obey
constexpr int kFramesToLinger = 45;  // on a view that the bot would skip
constexpr int kMostSwipes = 12;

// The order is the priority: HintOnShow answers with the first of these that is active.
constexpr std::pair<const char*, const char*> kHints[] = {
    {"MovementHint", "hint-batting-movement"}, {"Loft", "hint-batting-loft"},
    {"SwipeHint", "hint-batting-swipe"},       {"TapHint", "hint-batting-tap"},
    {"MarkerHint", "hint-bowling-marker"},     {"PaceHint", "hint-bowling-pace"},
    {"SpinHint", "hint-bowling-spin"},
};

bool ShowsLessonPage() {
    return InGameScore::instance() && InGameScore::instance()->m_TutorialPanel->IsActiveInHierarchy();
}

// A lesson page goes before the single hints and is named after the match's state. An empty answer
// means that no lesson is on show.
std::string HintOnShow() {
    if (ShowsLessonPage()) return "hint-" + NameOf(InGamecontroller::SharedInstance()->currentState);
    for (const char* lesson : {"BattingLesson/Hints", "BowlingLesson/Hints"}) {
        const Ref<Node> hints = FindNode(lesson);
        for (const auto& [node, subject] : kHints) {
            if (const Ref<Node> hint = hints ? hints->FindChild(node) : nullptr; hint && hint->IsActive())
                return subject;
        }
    }
    return {};
}

// The walk-in of the second innings is a subject of its own, as the insets of the first innings' last ball may show.
std::string CameraSubject() {
    const CAMERA_TYPES mode = CameraManager::SharedInstance()->cameraType;
    const bool isSecondWalkIn =
        mode == CAMERA_TYPES::BATSMAN_ENTRING_GROUND_CAMERA && InGamecontroller::SharedInstance()->inningChange;
    return "camera-" + NameOf(mode) + (isSecondWalkIn ? "-second-innings" : "");
}

bool ShowsTheGround(MenuState screen) {
    return screen == MenuState::INGAME || screen == MenuState::INGAME_SCORE || screen == MenuState::BATSMAN_OUT;
}

}  // namespace

Tourist::Tourist(const SessionOptions& options, Album& album) : session(options), album(album) {
    // The listener holds this, so a Tourist must stay where it was made.
    session.stepped.Add([this] { WatchMatch(); });
}

void Tourist::Shoot(const std::string& subject) {
    // insert tells whether the subject is new; a repeat is passed over in silence.
    if (album.taken.insert(subject).second) session.SavePicture(album.folder / (subject + ".png"));
}

void Tourist::ShootScreen() {
    Shoot("screen-" + NameOf(CurrentScreen()));
}

void Tourist::WatchMatch() {
    if (!Scenes::IsLoaded("InGame") || !ShowsTheGround(CurrentScreen()) || PopUpManager::IsPopUpActive()) {
        // With the view emptied, the next one counts as new and framesInView starts again at 1.
        return view.clear();
    }

    const std::string hint = HintOnShow();
    const std::string now = hint.empty() ? CameraSubject() : hint;
    framesInView = std::exchange(view, now) == now ? framesInView + 1 : 1;
    const bool holdsStill = CurrentScreen() == MenuState::INGAME || ShowsLessonPage();
    // The equality lets a view be shot once in each unbroken stretch: at frame 45 where the
    // picture holds still, otherwise at frame 16 for a camera and at frame 1 for a hint.
    if (framesInView == (holdsStill ? kFramesToLinger : hint.empty() ? kFramesForACamera : kFramesForAHint))
        Shoot(view);
}

void Tourist::ScrollTo(std::string_view widget) {
    const Vec2 middle = Screen::Size() / 2;
    for (int swipe = 0; swipe < kMostSwipes && !ui::FindTappable(widget); ++swipe) {
        // Drags to the left, on a screen 1000 wide from 500 to 200. A widget already on show costs
        // no swipe, and after twelve the search ends and Press tries regardless.
        session.Down(middle);
        session.Move(middle * Vec2{0.4f, 1});
        session.Step(kFramesToSettle);
        session.Up(middle * Vec2{0.4f, 1});
    }
}

void Tourist::Press(std::initializer_list<std::string_view> widgets) {
    for (const std::string_view widget : widgets) {
        // Each widget is looked for only after the last press has settled, so one list can lead
        // across several screens.
        ScrollTo(widget);
        session.Press(widget);
        session.Step(kFramesToSettle);
    }
}

void Tourist::Back() {
    session.Back();
    session.Step(kFramesToSettle);
}

void Tourist::WaitFor(MenuState screen) {
    if (!session.StepUntil([&] { return CurrentScreen() == screen; })) {
        throw std::runtime_error(fmt::format("the tour is on {}, not {}", CurrentScreen(), screen));
    }
    session.Step(kFramesToSettle);
}

void Tourist::GoHome() {
    // Works only on a fresh profile; one that has accepted the agreement does not show it again.
    WaitFor(MenuState::LEGAL_AGREEMENT);
    Press({"Earlier", "Confirm", "Accept", "Claim"});
}

void Tourist::PlayUntil(const MatchPlan& plan, const std::function<bool()>& done) {
    Bot bot(session, plan);
    const bool reached = bot.PlayUntil([&] {
        const MenuState screen = CurrentScreen();
        // Holds the bot back on a view not yet taken. The steps run WatchMatch, whose count then
        // reaches the 45 frames it needs.
        if ((screen == MenuState::INGAME || ShowsLessonPage()) && !view.empty() && Lacks(view))
            session.Step(kFramesToLinger);
        // The HUD is better taken once there is a score to show.
        if (screen != MenuState::INGAME_SCORE && !GameManager::SharedInstance()->isLoading &&
            Lacks("screen-" + NameOf(screen))) {
            session.Step(kFramesToSettle);
            // The screen may have changed while it settled, and would then be taken under the
            // wrong moment or behind a pop-up.
            if (CurrentScreen() == screen && !PopUpManager::IsPopUpActive()) ShootScreen();
        }
        // Asked last, so that the screen which ends the play is taken too, as MATCH_SUMMARY is for
        // SeeMatch.
        return done();
    });
    if (!reached) throw std::runtime_error(fmt::format("the tour is stuck on {}", CurrentScreen()));
}

void Tourist::PlayUntil(const MatchPlan& plan, MenuState screen) {
    PlayUntil(plan, [screen] { return CurrentScreen() == screen; });
}

}  // namespace wick::playtest
