/*
 * Boots the whole game on a prepared data folder and works it by the words on its controls.
 * Prepare writes the preferences before the session exists; downloads can be planted only once the
 * game runs, so they take a first boot and then a restart. Input is followed by a fixed number of
 * frames, in which the screen settles before the test looks at it. Whatever fails to appear in
 * time throws.
 */
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/scene_names.h"
#include "engine/platform/clock.h"
#include "engine/ui/inspection.h"
#include "menus/main.h"
#include "plugins/cipher/crypto_util.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/util/util.h"

namespace wick::test {
namespace {

using namespace game;

constexpr int kFramesToSettle = 20;
constexpr int kMostSwipes = 8;

// A bonus time in the year 2100, as stored.
constexpr char kNoBonusDue[] = "662380416000000000";

void Write(const std::filesystem::path& file, const std::string& text) {
    if (!WriteFileSafely(file, text)) throw std::runtime_error("cannot write " + file.string());
}

playtest::SessionOptions Prepare(const Profile& profile, const std::filesystem::path& folder) {
    std::map<std::string, int> integers = profile.prefs;
    // Inserting leaves keys that are there already, so the profile's own preferences win: with
    // TotalCoinsEarned among them, `coins` has no effect.
    integers.insert({{"EULA", 1},
                     {"FirstTime", 1},
                     {"GameFirstStart", 2},
                     {"TotalCoinsEarned", profile.coins},
                     {"showBattingtutorial", -1},
                     {"showBowlingTutorial", -1},
                     {"NoOfTutorialBallsHit", 99},
                     {"NoOfBallTutorial", 99}});
    const JsonValue strings = JsonValue::Object{{"unbiasedTimer", kNoBonusDue}};
    const JsonValue floats = JsonValue::Object{{"Age_Gate_User_Age", 30.0f}};
    Write(folder / "prefs.json",
          JsonValue().Set("int", ToJson(integers)).Set("float", floats).Set("string", strings).Dump());

    playtest::SessionOptions options;
    options.dataFolder = folder;
    options.lowestPrinted = Log::Level::Fault;
    options.deviceSettings = profile.deviceSettings;
    // Offline and without adverts, unless the profile's own device settings say otherwise, since
    // these do not replace them either.
    options.deviceSettings.insert({{"reachable", "false"}, {"adverts", "none"}});
    return options;
}

// As an earlier run would have left them: the files, their digests, and the server's answer that lists them.
void PlantDownloads(const std::map<std::string, std::string>& downloads) {
    JsonValue files = JsonValue::Array();
    for (const auto& [name, text] : downloads) {
        Write(plugins::Util::CombinePersistancePath("CDN_Files/" + name), text);
        // The stored digest and the listed one need only be equal to each other; neither is
        // computed from the text.
        plugins::VKPlayerPref::SetString(name + "_local_md5", "planted");
        files.Push(JsonValue::Object{{"name", name}, {"md5", "planted"}});
    }
    const std::string answer = JsonValue().Set("status", "ok").Set("files", files).Dump();
    Write(plugins::Util::CombinePersistancePath("GameVariable_JSON.bin"),
          plugins::CryptoUtil::EncryptData(answer).value());
}

}  // namespace

// The folder is declared before the session, so it exists when Prepare writes to it and outlasts
// the session that uses it.
TestGame::TestGame(const Profile& profile) : session(Prepare(profile, folder.Path())) {
    AwaitFirstScreen();
    if (profile.downloads.empty()) return;
    // Paths and preferences belong to the running game, hence the boot above; the restart then has
    // the game start with the files in place.
    PlantDownloads(profile.downloads);
    Restart();
}

TestGame::~TestGame() {
    // Runs before the members are destroyed, so it counts the faults up to here and not those of
    // the session's own end.
    EXPECT_EQ(Log::FaultCount(), 0);
}

void TestGame::AwaitFirstScreen() {
    if (!session.StepUntil([] { return static_cast<bool>(Main::Canvas()); }))
        throw std::runtime_error("no first screen");
    // Three times the usual wait, 60 frames, since the canvas may exist before the first screen
    // has settled.
    session.Step(3 * kFramesToSettle);
}

void TestGame::Press(std::initializer_list<std::string_view> controls) {
    for (const std::string_view words : controls) {
        // Does not swipe at all when the control can be pressed already, and gives up after eight
        // swipes.
        for (int swipe = 0; swipe < kMostSwipes && !CanPress(words); ++swipe) {
            session.Down({900, 360});
            // Drags 400 pixels to the left, from 900 to 500. The last three moves stay in place,
            // so the finger is at rest when it lifts.
            for (const float x : {800.0f, 600.0f, 500.0f, 500.0f, 500.0f}) session.Move({x, 360});
            session.Up({500, 360});
            session.Step(kFramesToSettle);
        }
        // Also reached after eight swipes in vain, which leaves a control that never showed to the
        // session's own Press.
        session.Press(words);
        session.Step(kFramesToSettle);
    }
}

void TestGame::Back() {
    session.Back();
    session.Step(kFramesToSettle);
}

void TestGame::Restart() {
    EXPECT_EQ(Log::FaultCount(), 0);
    session.Restart();
    AwaitFirstScreen();
}

void TestGame::RestartOnALaterDay(int hoursLate) {
    (*this)->unbiasedTimerEndTimestamp = Clock::UnbiasedNow().AddHours(-hoursLate);
    // The timer's end is moved before this, so that the new start finds it already past: with
    // `hoursLate` at 1, it ran out an hour ago.
    Restart();
    Back();
}

bool TestGame::Shows(std::string_view words) const {
    return std::ranges::any_of(ui::VisibleWidgets(),
                               [&](const ui::VisibleWidget& widget) { return Contains(widget.text, words); });
}

bool TestGame::CanPress(std::string_view words) const {
    return ui::FindTappable(words).has_value();
}

void TestGame::AwaitMatch() {
    // Allows 120 frames, so a test whose presses launched nothing fails soon.
    if (!session.StepUntil([] { return Scenes::IsLoaded(scene::kMatch); }, 120))
        throw std::runtime_error("no match was launched");
    session.Step(kFramesToSettle);
}

void TestGame::SettleMatch(eMatchResult result) {
    AwaitMatch();
    GameManager& game = *GameManager::SharedInstance();
    // Any result other than WIN and TIE leaves both flags false, which stands for a defeat. They
    // are set before the match is left, so that what follows finds the result.
    game.isPlayerTeamWin = result == eMatchResult::WIN;
    game.isMatchDraw = result == eMatchResult::TIE;
    game.GoToMainMenuScene();
    session.Step(kFramesToSettle);
    // The match was left without being played out, so its saved-game flag is cleared by hand
    // before the summary is closed.
    game.SetSavedGameExistFlag(game.DataPrefix, false);
    game.OnMatchSummaryNextButtonClick();
    session.Step(kFramesToSettle);
}

}  // namespace wick::test
