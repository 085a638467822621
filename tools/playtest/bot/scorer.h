#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game_enums.h"
#include "engine/base/record.h"
#include "match/control/umpire_decision.h"
#include "playtest/session.h"

namespace wick::playtest {

struct BallRecord {
    int innings = 1;
    bool playerBatting = false;
    bool legal = true;
    int runs = 0;  // that the side's total gained
    std::vector<game::UMPIRE_DECISION> decisions;
    std::optional<std::string> dismissal;
    float seconds = 0;  // of game time, from the release until the umpire has finished

    std::string shot;
    bool struck = false;
    bool dropped = false;
};

struct InningsRecord {
    struct Batsman {
        int runs = 0, balls = 0;
        bool out = false;
        RECORD_FIELDS(runs, balls, out)
    };
    struct Bowler {
        int runs = 0, wickets = 0;
        RECORD_FIELDS(runs, wickets)
    };

    // The total is the batsmen's runs and the extras, the wickets are the batsmen who are out, and the legal balls are
    // those that the batsmen faced.
    bool AddsUp() const;

    int runs = 0, wickets = 0, balls = 0, extras = 0;
    std::vector<Batsman> batsmen;
    std::vector<Bowler> bowlers;
    RECORD_FIELDS(runs, wickets, balls, extras, batsmen, bowlers)
};

// Watches every frame of a session, and writes down the match that is played in it.
class Scorer : public Tracked {
public:
    explicit Scorer(Session& session);

    Event<const BallRecord&> ballEnded;
    std::vector<BallRecord> balls;
    std::vector<InningsRecord> innings;  // those that have ended
    game::eMatchResult result = game::eMatchResult::NONE;
    int frames = 0;
    uint64_t hash;  // of the ball's position in every frame

private:
    void Watch();
    void FollowDelivery();
    void EndDelivery();
    void NoteEndOfInnings();

    std::optional<BallRecord> delivery;
    game::UMPIRE_DECISION lastSignal = game::UMPIRE_DECISION::IDLE;
    int runsBefore = 0;
    double releasedAt = 0;
};

}  // namespace wick::playtest
