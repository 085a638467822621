#pragma once

#include <filesystem>
#include <set>

#include "core/navigation.h"
#include "playtest/bot/bot.h"
#include "playtest/session.h"

namespace wick::playtest {

/// The folder of a tour's pictures. Each subject is taken once, the first time it is seen.
struct Album {
    std::filesystem::path folder;
    std::set<std::string> taken;
};

/// One run of the game, in which every new screen, lesson hint and camera is photographed as it comes up.
class Tourist {
public:
    Tourist(const SessionOptions& options, Album& album);

    void Shoot(const std::string& subject);
    void ShootScreen();
    bool Lacks(const std::string& subject) const { return !album.taken.contains(subject); }
    /// Presses each in turn, scrolling to it if need be and giving the screen time to come to rest.
    void Press(std::initializer_list<std::string_view> widgets);
    void Back();
    void WaitFor(game::MenuState screen);
    /// From the first start, through the age gate, the consent and the daily bonus.
    void GoHome();
    /// Lets the bot play. Throws when `done` never comes true.
    void PlayUntil(const MatchPlan& plan, const std::function<bool()>& done);
    void PlayUntil(const MatchPlan& plan, game::MenuState screen);

    Session session;

private:
    void ScrollTo(std::string_view widget);
    void WatchMatch();

    Album& album;
    std::string view;  // the hint or camera on show
    int framesInView = 0;
};

}  // namespace wick::playtest
