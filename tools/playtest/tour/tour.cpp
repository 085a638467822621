#include "playtest/tour/tour.h"

#include "core/game_manager.h"
#include "engine/ui/inspection.h"
#include "match/control/in_game_controller.h"
#include "playtest/tour/tourist.h"

namespace wick::playtest {
namespace {

using namespace game;
using enum UIState::MState;

constexpr int kSavedCoins = 50000;  // enough for every ground and booster
constexpr int kFramesOfFlyOver = 45;
constexpr int kFramesOfASpin = 6 * kFramesPerSecond;

bool MatchIsIn(INGAME_STATES state) {
    const Ref<InGamecontroller> match = InGamecontroller::SharedInstance();
    return match && match->currentState == state;
}

void SeeFirstStart(Tourist& tourist) {
    tourist.session.Step(2);
    tourist.Shoot("boot");
    tourist.WaitFor(LEGAL_AGREEMENT);
    tourist.Shoot("age-gate");
    tourist.Press({"Earlier", "Confirm"});
    tourist.ShootScreen();
    tourist.Press({"Privacy"});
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
        const MenuState before = CurrentScreen();
        tourist.Press({widget});
        CurrentScreen() == before ? tourist.Shoot(fmt::format("screen-{}-{}", before, ToLower(widget)))
                                  : tourist.ShootScreen();
    }
    while (CurrentScreen() != MAIN_MENU) tourist.Press({"Back"});
}

void SeeMenus(Tourist& tourist) {
    SeeFirstStart(tourist);
    Visit(tourist, "Options", {"Help", "About", "Credits"});
    Visit(tourist, "STORE", {"Batting", "Bowling"});
    Visit(tourist, "QUICKMATCH", {"Nations", "Play"});
    Visit(tourist, "TOURNAMENT");
    Visit(tourist, "CHALLENGE", {"Beginner"});
    Visit(tourist, "LIVE_EVENT", {"Details"});
    Visit(tourist, "SpinToWin", {"Spin"});
    tourist.Back();
    tourist.Shoot("popup-TWO_BUTTON");
    tourist.Press({"No", "SpinToWin"});
    tourist.session.Step(kFramesOfASpin);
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
    tourist.ShootScreen();
    SeePauseMenu(tourist);
    tourist.PlayUntil(plan, MATCH_SUMMARY);
}

void SeeModes(Tourist& tourist) {
    tourist.GoHome();
    tourist.Press({"CHALLENGE", "Beginner", "Play"});
    tourist.PlayUntil({}, CHALLENGE_RESULT);
    tourist.session.Restart();
    tourist.WaitFor(MAIN_MENU);
    tourist.Press({"TOURNAMENT", "Play"});
    tourist.PlayUntil({}, GROUP_MATCH);
}

void SeeGround(Tourist& tourist, eStadium ground, bool night) {
    const std::string name = NameOf(ground);
    tourist.Press({"QUICKMATCH"});
    if (ui::FindTappable("No")) tourist.Press({"No"});
    tourist.Press({night ? "Cities" : "Nations", "Play", "Play " + name});
    tourist.PlayUntil({}, [] { return Scenes::IsLoaded("InGame"); });
    tourist.session.Step(kFramesOfFlyOver);
    tourist.Shoot(fmt::format("ground-{}-{}", ToLower(name), night ? "night" : "day"));
    tourist.session.Restart();
    tourist.WaitFor(MAIN_MENU);
}

void SeeGrounds(Tourist& tourist) {
    tourist.GoHome();
    for (const eStadium ground : AllValues<eStadium>()) {
        for (const bool night : {false, true}) SeeGround(tourist, ground, night);
    }
}

constexpr struct Leg {
    std::string_view name;
    void (*see)(Tourist&);
    bool veteran;  // starts from the profile of one who has unlocked every ground
} kLegs[] = {
    {"menus", SeeMenus, false}, {"match", SeeMatch, false}, {"modes", SeeModes, false}, {"grounds", SeeGrounds, true}};

void SaveVeteransProfile(const std::filesystem::path& folder) {
    JsonValue integers = JsonValue().Set("TotalCoinsEarned", kSavedCoins);
    for (const eStadium ground : AllValues<eStadium>()) integers.Set(NameOf(ground) + "_KeyUnlocked", -1);
    if (!WriteFileSafely(folder / "prefs.json", JsonValue().Set("int", integers).Dump()))
        throw std::runtime_error("the profile cannot be written");
}

bool Walk(const Leg& leg, SessionOptions options, Album& album) {
    const TemporaryFolder profile;
    options.dataFolder = profile.Path();
    options.lowestPrinted = Log::Level::Fault;
    options.keepJournal = false;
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
        if (!only || *only == leg.name) complete = Walk(leg, options, album) && complete;
    }
    fmt::print("{} pictures in {}\n", album.taken.size(), album.folder.string());
    return complete ? 0 : 1;
}

}  // namespace wick::playtest
