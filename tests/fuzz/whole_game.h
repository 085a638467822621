#pragma once

#include <string_view>

#include "playtest/session.h"
#include "scratch_run.h"

namespace wick::fuzz {

/// The settings of a player who has been through the consent, the lessons and today's bonus, in the file's sections.
JsonValue ReturningPlayer();

/// The whole game, offline and with no adverts, from its boot scene to the first screen, on a data folder that holds
/// only the files given. A fault logged during the run aborts it.
class GameRun {
public:
    explicit GameRun(const Files& files);
    ~GameRun();

    /// The ordinary quit, and a new start on the same folder.
    void Restart();
    void PressIfShown(std::string_view words);
    /// Plays on for a few seconds once a match has loaded. False when none did.
    bool PlayLaunchedMatch();

private:
    void AwaitFirstScreen();

    playtest::Session session;
};

}  // namespace wick::fuzz
