// The real program, in a real window on a display of its own, worked by the mouse and the keyboard.

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include "app/shell.h"
#include "engine/ui/inspection.h"
#include "playtest/session.h"

namespace wick::test {
namespace {

constexpr int kWidth = 640, kHeight = 360;

/// A program that runs beside the test, and is ended with it.
class Background {
public:
    explicit Background(const std::string& command) : process(fork()) {
        if (process == 0) _exit(execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr));
    }
    ~Background() {
        if (HasEnded()) return;
        Signal(SIGTERM);
        waitpid(process, nullptr, 0);
    }

    void Signal(int number) const { kill(process, number); }
    bool HasEnded() { return ended = ended || waitpid(process, &status, WNOHANG) == process; }

    int status = -1;

private:
    pid_t process;
    bool ended = false;
};

/// A busy machine is slow to answer, so whatever is tried is tried again until it has worked.
bool KeepTrying(
    const std::function<bool()>& worked, const std::function<void()>& attempt = [] {}) {
    for (int tries = 0; tries < 400 && !worked(); ++tries) {
        attempt();
        Threads::Sleep({}, 0.3);
    }
    return worked();
}

/// Where each control of a new player's first screens lies, found by walking them without a window.
std::map<std::string, Vec2> SurveyFirstScreens() {
    playtest::Session session({{.width = kWidth, .height = kHeight}, 1, DateTime{}.AddDays(20'000), Log::Level::Fault});
    std::map<std::string, Vec2> places;
    for (const std::string control : {"Earlier", "Confirm", "Accept", "Claim", "Yes"}) {
        if (control == "Yes") {
            session.Step(90);
            session.Back();
        }
        EXPECT_TRUE(session.StepUntil([&] { return ui::FindTappable(control).has_value(); })) << control;
        session.Step(30);
        places[control] = ui::FindTappable(control).value().rect.Centre();
        session.Press(control);
    }
    return places;
}

class Window : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(KeepTrying([&] { return ReadFile(folder.Path() / "display").value_or("").ends_with('\n'); }));
        display = fmt::format("DISPLAY=:{}", Trim(*ReadFile(folder.Path() / "display")));
        // The graphics and window libraries keep memory until the process ends.
        game.emplace(fmt::format(
            "env {0} XDG_CONFIG_HOME={1} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
            "{2}/wickmere --data-dir {1}/data --size {3}x{4} --set reachable=false --set adverts=none",
            display, folder.Path().string(), ProgramFolder().string(), kWidth, kHeight));
    }

    void Do(const std::string& actions) const { RunShell(fmt::format("{} xdotool {}", display, actions)); }
    void Click(Vec2 place) const {
        Do(fmt::format("mousemove {:.0f} {:.0f} mousedown 1 sleep 0.15 mouseup 1 sleep 0.2", place.x, place.y));
    }
    JsonValue Stored() const {
        return JsonValue::TryParse(ReadFile(folder.Path() / "data/prefs.json").value_or("")).value_or(JsonValue());
    }
    int Coins() const {
        return Stored()["int"]["TotalCoinsEarned"].IsNull() ? 0 : Stored()["int"]["TotalCoinsEarned"].AsInt();
    }

    TemporaryFolder folder;
    Background server{
        fmt::format("Xvfb -displayfd 1 -screen 0 {}x{}x24 >{}/display", kWidth, kHeight, folder.Path().string())};
    std::string display;
    std::optional<Background> game;
};

TEST_F(Window, TakesClicksAndTheBackKey) {
    const std::map<std::string, Vec2> places = SurveyFirstScreens();
    ASSERT_TRUE(KeepTrying([&] { return Stored()["float"]["Age_Gate_User_Age"].IsNumber(); },
                           [&] {
                               Click(places.at("Earlier"));
                               Click(places.at("Confirm"));
                           }));
    ASSERT_TRUE(KeepTrying([&] { return Coins() > 1500; },
                           [&] {
                               Click(places.at("Accept"));
                               Click(places.at("Claim"));
                           }));
    // A stray click may have opened a screen, and the back key must then leave that first.
    int presses = 0;
    ASSERT_TRUE(KeepTrying([&] { return game->HasEnded(); },
                           [&] {
                               presses = presses % 3 + 1;
                               for (int i = 0; i < presses; ++i) Do("key Escape sleep 0.6");
                               Click(places.at("Yes"));
                           }));
    EXPECT_EQ(game->status, 0);
}

TEST_F(Window, BeingTerminatedIsTheOrdinaryQuitAndSavesArePrivate) {
    ASSERT_TRUE(KeepTrying([&] { return Coins() > 0; }));
    game->Signal(SIGTERM);
    ASSERT_TRUE(KeepTrying([&] { return game->HasEnded(); }));
    EXPECT_EQ(game->status, 0);
    EXPECT_EQ(std::filesystem::status(folder.Path() / "data").permissions(), std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace wick::test
