#pragma once

#include <map>
#include <string>

#include "core/game_manager.h"
#include "core/navigation.h"
#include "playtest/session.h"

namespace wick::test {

// What is stored before the game starts.
struct Profile {
    int coins = 1500;
    std::map<std::string, int> prefs{};
    std::map<std::string, std::string> deviceSettings{};
    std::map<std::string, std::string> downloads{};  // data files, by name
};

// The whole game, booted offline to the home screen of a player who has given consent and claimed today's bonus. A
// fault fails the test.
class TestGame {
public:
    explicit TestGame(const Profile& profile = {});
    ~TestGame();

    game::GameManager* operator->() const { return game::GameManager::SharedInstance().Get(); }

    // Each of these lets the screen settle afterwards. Press scrolls a row until the control shows.
    void Press(std::initializer_list<std::string_view> controls);
    void Back();
    void Restart();
    // Starts again as on a later day, the daily bonus's timer having run out `hoursLate` hours before, and steps back
    // once from the screen that the start opens on; the daily bonus should then show.
    void RestartOnALaterDay(int hoursLate = 1);

    bool Shows(std::string_view words) const;
    bool CanPress(std::string_view words) const;

    // Waits out the loading screen of a match that has been launched.
    void AwaitMatch();
    // Ends the launched match without playing it, as far as the summary's Next button.
    void SettleMatch(game::eMatchResult result);

private:
    void AwaitFirstScreen();

    TemporaryFolder folder;

public:
    playtest::Session session;
};

}  // namespace wick::test
