#pragma once

#include "match/control/in_game_controller.h"
#include "match/delivery/batsman_states.h"
#include "match/roles.h"
#include "support/test_match.h"

namespace wick::test {

// Where a delivery goes if it is left alone.
enum class Line { OutsideOff, AtTheStumps, Wide, DownTheLeg };

struct Delivery {
    Line line = Line::OutsideOff;
    bool oversteps = false;
};

// A match in which the test decides what each ball does, and the game's own actors and rules do the rest. The player
// bats and never plays a shot himself, no catch is dropped, and the target is out of reach.
//
//     StagedMatch match;
//     match.Bowl().HitFour().Finish();
class StagedMatch : public TestMatch {
public:
    explicit StagedMatch(game::ePlayMode mode = game::ePlayMode::BAT_ONLY);

    // Up to the moment at which the ball has pitched.
    StagedMatch& Bowl(Delivery delivery = {});
    // Up to the moment at which it has left the bowler's hand.
    StagedMatch& LetGo(Delivery delivery = {});

    // Off the bat.
    StagedMatch& Hit(Vec3 velocity);
    StagedMatch& HitFour();
    StagedMatch& HitSix();
    // In the air, to come down at that place after `seconds`.
    StagedMatch& Loft(Vec3 landing, float seconds);
    // Leaves the ball lying far from any fielder, for long enough to run two.
    StagedMatch& Strand(bool offTheBat);
    StagedMatch& RollOverRope();
    // Past whatever stroke is being played, into the stumps or through to the keeper.
    StagedMatch& BeatTheBat(Line line);
    // Up to the moment at which the stroke has begun, played at whatever is coming.
    StagedMatch& Swing(game::BATSMAN_STATES shot);

    // Returns when the last of them has been made.
    StagedMatch& Run(int runs);
    StagedMatch& SetOff();
    // Turns the run in progress back, as the run button does when it is switched off.
    StagedMatch& TurnBack();

    // Plays on to the next ball or the end of the innings, and tells what this one came to.
    playtest::BallRecord Finish();
    void BowlDots(int count);
    void Wait(const std::function<bool()>& done);

    // Both start the game again and accept its offer to go on with the match.
    void QuitAndResume();
    void KillAndResume();  // with nothing saved on the way out

private:
    void AwaitNextBall();
    static void PutBall(Vec3 position, Vec3 velocity);

    std::size_t finished = 0;
    int kills = 0;
};

}  // namespace wick::test
