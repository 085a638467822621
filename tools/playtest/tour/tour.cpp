/*
 * Walks the game through a table of legs and gathers one picture of each subject in a folder. Tour
 * picks the legs, and Walk gives each a fresh profile, a set hour and a new Tourist, then calls
 * the leg's function to press, play and shoot. The album is shared by all legs, so a subject seen
 * in one is not taken again in a later one. A leg that gets stuck throws; Walk catches that, and
 * the tour goes on to the next leg.
 */
#include "playtest/tour/tour.h"

#include "core/game_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/ui/inspection.h"
#include "match/control/in_game_controller.h"
#include "playtest/tour/tourist.h"
#include "presentation/camera_manager.h"

namespace wick::playtest {
namespace {

using namespace game;
using enum UIState::MState;

constexpr int kSavedCoins = 50000;             // enough for every ground and booster
constexpr int kDayHour = 14, kNightHour = 21;  // a ground is lit by the device's clock
constexpr int kFramesOfFlyOver = 75;
constexpr int kFramesOfASpin = 5 * kFramesPerSecond;
constexpr int kMostTosses = 20;

// Reads the hour that Walk set for the leg: 14 is day and 21 is night.
bool IsNight() {
    return Clock::LocalNow().ToCalendar().hour >= kNightHour;
}

// False while there is no match. Conditions that go on to use the shared controller test this
// first, so that they never reach through a null one.
bool MatchIsIn(INGAME_STATES state) {
    const Ref<InGamecontroller> match = InGamecontroller::SharedInstance();
    return match && match->currentState == state;
}

// Needs a profile that has never been used, since it waits for the agreement that opens a first
// start.
void SeeFirstStart(Tourist& tourist) {
    tourist.session.Step(2);
    tourist.Shoot("boot");
    tourist.WaitFor(LEGAL_AGREEMENT);
    tourist.Shoot("age-gate");
    tourist.Press({"Earlier", "Confirm"});
    tourist.ShootScreen();
    tourist.Press({"Privacy"});
    // Named by hand, because ShootScreen knows only the screen's name and the album drops a
    // subject it already has.
    tourist.Shoot("screen-LEGAL_AGREEMENT-reading");
    tourist.Press({"Ok", "Accept"});
    tourist.ShootScreen();
    tourist.Press({"Claim"});
    tourist.ShootScreen();
}

// Opens a screen from the home screen, takes it and what each further press shows, and goes home again.
void Visit(Tourist& tourist, std::string_view door, std::initializer_list<std::string_view> further = {}) {
    tourist.Press({door});
    tourist.session.Step(4 * kFramesPerSecond);  // the tournament's list rolls in
    tourist.ShootScreen();
    for (const std::string_view widget : further) {
        // Read anew for each press, so a press is compared with the screen just before it and not
        // with the one behind the door. A press that stays on the screen adds its own name to the
        // subject, as in "-batting"; one that leads elsewhere is named after the new screen.
        const MenuState before = CurrentScreen();
        tourist.Press({widget});
        CurrentScreen() == before ? tourist.Shoot(fmt::format("screen-{}-{}", before, ToLower(widget)))
                                  : tourist.ShootScreen();
    }
    while (CurrentScreen() != MAIN_MENU) tourist.Press({"Back"});
}

// Must start on the home screen, where Back brings up the question with two buttons. The other
// pop-up comes from pressing Play with the same team on both sides, hence the stepping through
// opponents until the indexes match.
void SeePopUps(Tourist& tourist) {
    tourist.Back();
    tourist.Shoot("popup-TWO_BUTTON");
    tourist.Press({"No", "QUICKMATCH", "Nations"});
    const GameManager& game = *GameManager::SharedInstance();
    while (game.playerTeamIndex != game.opponentTeamIndex) tourist.Press({"OpponentNext"});
    tourist.Press({"Play"});
    tourist.Shoot("popup-ONE_BUTTON");
    tourist.Press({"Ok", "Back"});
}

// Ends on the advert and does not go home, so it has to be the last stop in SeeMenus.
void SeeWheel(Tourist& tourist) {
    tourist.Press({"SpinToWin"});
    tourist.ShootScreen();
    tourist.Press({"Spin"});
    tourist.Shoot("screen-SPIN_TO_WIN-spinning");
    tourist.session.Step(kFramesOfASpin);
    tourist.Shoot("screen-SPIN_TO_WIN-prize");
    tourist.session.Step(kFramesOfASpin);
    tourist.Shoot("screen-SPIN_TO_WIN-locked");
    tourist.Press({"FreeSpin"});
    tourist.Shoot("advert-video");
}

// Each Visit ends on the home screen, which is where the next one looks for its door.
void SeeMenus(Tourist& tourist) {
    SeeFirstStart(tourist);
    Visit(tourist, "Options", {"Help", "About", "Credits"});
    Visit(tourist, "STORE", {"Batting", "Bowling"});
    Visit(tourist, "QUICKMATCH", {"Nations", "Play"});
    Visit(tourist, "TOURNAMENT");
    Visit(tourist, "CHALLENGE", {"Beginner"});
    Visit(tourist, "LIVE_EVENT", {"Details"});
    Visit(tourist, "GamesService");
    SeePopUps(tourist);
    SeeWheel(tourist);
}

void SeePauseMenu(Tourist& tourist) {
    tourist.Press({"Pause"});
    tourist.Shoot("popup-PAUSE_MENU");
    tourist.Press({"Scoreboard"});
    tourist.ShootScreen();
    tourist.Press({"Back", "Resume"});
}

void SeeMatch(Tourist& tourist) {
    const MatchPlan plan{.skill = Skill::Poor};
    tourist.GoHome();
    tourist.PlayUntil(plan, [] { return GameManager::SharedInstance()->isLoading; });
    tourist.Shoot("loading");
    tourist.PlayUntil(plan, [] {
        return MatchIsIn(INGAME_STATES::SHOW_PITCH) && CurrentScreen() == INGAME_SCORE &&
               InGamecontroller::SharedInstance()->NoOfOversDone > 1;
    });
    tourist.session.Step(kFramesPerSecond);
    // Tourist::PlayUntil leaves this screen out, so the leg takes it here, once more than one over
    // is done.
    tourist.ShootScreen();
    SeePauseMenu(tourist);
    tourist.PlayUntil(plan, MATCH_SUMMARY);
}

void StartAfresh(Tourist& tourist) {
    tourist.Press({"QUICKMATCH"});
    // The question does not come up each time, so No is pressed only if it is there.
    if (ui::FindTappable("No")) tourist.Press({"No"});
}

// With the tap controls, whose lesson differs, and for as many matches as it takes to win a toss and to lose one.
void SeeTosses(Tourist& tourist) {
    tourist.GoHome();
    tourist.Press({"Options", "Tap", "Back"});
    for (int toss = 0; toss < kMostTosses; ++toss) {
        // The two toss screens are taken by PlayUntil and the hint by WatchMatch while the bot
        // plays. The leg stops as soon as the album has all three, or after twenty matches with
        // seeds 0 to 19.
        if (!tourist.Lacks("screen-TOSSWIN") && !tourist.Lacks("screen-TOSSLOSE") && !tourist.Lacks("hint-batting-tap"))
            return;
        StartAfresh(tourist);
        tourist.PlayUntil({.seed = toss}, [] {
            return MatchIsIn(INGAME_STATES::SHOW_PITCH) && CurrentScreen() == INGAME_SCORE &&
                   InGamecontroller::SharedInstance()->NoOfOversDone > 0;
        });
        tourist.Press({"Pause", "Main Menu"});
        tourist.Shoot("popup-TWO_BUTTON-over-pause");
        tourist.Press({"Yes"});
    }
}

void SeeModes(Tourist& tourist) {
    tourist.GoHome();
    tourist.Press({"CHALLENGE", "Beginner", "Play"});
    tourist.PlayUntil({}, CHALLENGE_RESULT);
    // The profile outlasts a restart and the agreement is already accepted, so the wait is for the
    // home screen and GoHome would not do.
    tourist.session.Restart();
    tourist.WaitFor(MAIN_MENU);
    tourist.Press({"TOURNAMENT", "Play"});
    tourist.PlayUntil({}, GROUP_MATCH);
}

bool IsFlyingOver() {
    const Ref<CameraManager> cameras = CameraManager::SharedInstance();
    // The clip plays on the parent of the camera's node, not on the node itself.
    return cameras && cameras->EntireGroundViewCamera->node().Parent()->Get<anim::ClipPlayer>()->IsPlaying();
}

// The flight's last view, which holds behind the Next button once the fade into it is over.
void SeeEndOfFlyOver(Tourist& tourist) {
    constexpr char kSubject[] = "camera-SHOW_ENTIRE_GROUND_VIEW-end";
    // One such picture serves the whole tour, so only the first ground flown over waits for the
    // end.
    if (!tourist.Lacks(kSubject)) return;
    if (!tourist.session.StepUntil([] { return !IsFlyingOver(); })) throw std::runtime_error("the flight never ends");
    tourist.session.Step(kFramesPerSecond);
    tourist.Shoot(kSubject);
}

void SeeGround(Tourist& tourist, eStadium ground) {
    const std::string name = NameOf(ground);
    StartAfresh(tourist);
    tourist.Press({"Play", "Play " + name});
    tourist.PlayUntil({}, [] { return Scenes::IsLoaded("InGame"); });
    tourist.session.Step(kFramesOfFlyOver);
    // The hour is part of the name, so the day and night legs do not share a subject.
    tourist.Shoot(fmt::format("ground-{}-{}", ToLower(name), IsNight() ? "night" : "day"));
    SeeEndOfFlyOver(tourist);
    tourist.session.Restart();
    tourist.WaitFor(MAIN_MENU);
}

void SeeGrounds(Tourist& tourist) {
    tourist.GoHome();
    for (const eStadium ground : AllValues<eStadium>()) SeeGround(tourist, ground);
}

// Legs run in the order of the table. Two share the name "grounds" and differ in the hour, so
// `--only grounds` walks both.
constexpr struct Leg {
    std::string_view name;
    void (*see)(Tourist&);
    bool veteran = false;  // starts from the profile of one who has unlocked every ground
    int hour = kDayHour;
} kLegs[] = {
    {"menus", SeeMenus}, {"match", SeeMatch},           {"tosses", SeeTosses},
    {"modes", SeeModes}, {"grounds", SeeGrounds, true}, {"grounds", SeeGrounds, true, kNightHour},
};

void SaveVeteransProfile(const std::filesystem::path& folder) {
    JsonValue integers = JsonValue().Set("TotalCoinsEarned", kSavedCoins);
    for (const eStadium ground : AllValues<eStadium>()) integers.Set(NameOf(ground) + "_KeyUnlocked", -1);
    if (!WriteFileSafely(folder / "prefs.json", JsonValue().Set("int", integers).Dump()))
        throw std::runtime_error("the profile cannot be written");
}

bool Walk(const Leg& leg, SessionOptions options, Album& album) {
    // Declared before the tourist and so destroyed after it: the folder is there for as long as
    // the session runs.
    const TemporaryFolder profile;
    options.dataFolder = profile.Path();
    // Keeps the caller's date but replaces the time of day. The options are a copy, so nothing set
    // here reaches the next leg.
    options.now = options.now.Date().AddHours(leg.hour);
    options.lowestPrinted = Log::Level::Fault;
    options.keepJournal = false;
    // Leaves a value given by the caller as it is.
    options.deviceSettings.try_emplace("reachable", "true");
    // Has to be written before the Tourist is made, as that starts the session on this folder.
    if (leg.veteran) SaveVeteransProfile(profile.Path());

    Tourist tourist(options, album);
    try {
        leg.see(tourist);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}: {}\n", leg.name, error.what());
        tourist.Shoot(fmt::format("stuck-{}", leg.name));
        return false;
    }
    return Log::FaultCount() == 0;
}

}  // namespace

int Tour(const SessionOptions& options, app::Arguments& arguments) {
    const std::optional<std::string> only = arguments.Take("--only");
    Album album{arguments.TakeWord("a folder"), {}};
    arguments.ExpectNoMore();
    if (only && std::ranges::count(kLegs, *only, &Leg::name) == 0) throw app::StartUpError("no leg is called " + *only);

    bool complete = true;
    for (const Leg& leg : kLegs) {
        // Walk stands to the left of && so that it runs even when an earlier leg has failed.
        if (!only || *only == leg.name) complete = Walk(leg, options, album) && complete;
    }
    fmt::print("{} pictures in {}\n", album.taken.size(), album.folder.string());
    return complete ? 0 : 1;
}

}  // namespace wick::playtest
