/*
 * Checks the verdicts on killed starts against made-up frame records, without running the game. A
 * Start holds one sighting a frame, and its chained methods change them from a given frame to the
 * last. The tests add killed starts to a KillHistory, then ask it to judge the start that follows
 * or the saving itself. Later calls in a chain write over earlier ones, so their order matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene/time.h"
#include "playtest/kill_judge.h"

namespace wick::test {
namespace {

using playtest::Figures;
using playtest::KillHistory;
using playtest::Sighting;
using playtest::Verdict;

constexpr double kRealSecondsAFrame = 1.0 / kFramesPerSecond / 5;  // as playtest kill plays
// From() passes over a change at this frame, so a table row can say that something did not happen.
constexpr int kNever = -1;

// The frames of one start, each changed from a frame on.
struct Start {
    std::vector<Sighting> frames;

    explicit Start(int count, double secondsAFrame = kRealSecondsAFrame) : frames(count) {
        for (int at = 0; at < count; ++at) frames[at] = {.frame = at, .seconds = at * secondsAFrame};
    }
    Start& From(int frame, const std::function<void(Sighting&)>& change) {
        if (frame == kNever) return *this;
        for (int at = frame; at < std::ssize(frames); ++at) change(frames[at]);
        return *this;
    }
    // The figures last to the end, but saved and atBall hold for four frames, so the start must
    // have at least frame + 4 of them. Handed clears waiting and so must come later in the chain,
    // or this would set it again.
    Start& Saved(int frame, int balls, int coins, uint64_t changes) {
        From(frame, [=](Sighting& seen) {
            seen.inMatch = seen.settled = true;
            seen.figures = seen.next = {.runs = 48, .balls = balls};
            seen.coins = coins;
            seen.changes = changes;
            seen.waiting = true;
        });
        for (int at = frame; at < frame + 4; ++at) frames[at].saved = frames[at].atBall = true;
        return *this;
    }
    Start& Handed(int frame, uint64_t changes) {
        return From(frame, [=](Sighting& seen) {
            seen.handed = changes;
            seen.waiting = false;
        });
    }
    Start& InFile(int frame, uint64_t changes) {
        return From(frame, [=](Sighting& seen) { seen.inFile = changes; });
    }
};

// A match saved at its 16th ball and then at its 17th, with a reward, and killed 40 frames later: more than a second
// of game time, yet less than a second of real time for the writer.
Start SavedTwiceAndKilled(int handedAt, int inFileAt, double secondsAFrame = kRealSecondsAFrame) {
    Start start(141, secondsAFrame);
    start.Saved(10, 16, 100, 5).Handed(10, 5).InFile(12, 5);
    // Saved sets waiting again, over what the first hand-over cleared. With handedAt at kNever it
    // stays set through frame 140 and handed stays at 5, so change 9 is never given to the writer.
    start.Saved(100, 17, 250, 9).Handed(handedAt, 9).InFile(inFileAt, 9);
    return start;
}

// The start after a kill, which shows the pitch at the figures that it resumed.
std::vector<Sighting> Resuming(int balls, int coins) {
    Start next(6);
    next.From(0, [=](Sighting& seen) { seen.coins = coins; }).From(1, [](Sighting& seen) { seen.home = true; });
    next.From(3, [=](Sighting& seen) {
        seen.inMatch = seen.atBall = true;
        seen.figures = {.runs = 48, .balls = balls};
    });
    return next.frames;
}

TEST(KillJudge, ALossIsWhatTheFileHeldOrWhatWasNeverHandedToItsWriter) {
    const struct {
        const char* what;
        int handedAt, inFileAt, resumedBalls;
        Verdict expected;
    } cases[] = {
        {"in place in the file, then lost", 100, 110, 16, Verdict::Wrong},
        {"in place in the file, and found", 100, 110, 17, Verdict::Right},
        {"handed over, not yet in place: may be lost", 100, kNever, 16, Verdict::Right},
        {"handed over, not yet in place: may be found", 100, kNever, 17, Verdict::Right},
        {"not handed over within a second of game time", kNever, kNever, 16, Verdict::Wrong},
        {"never played", 100, kNever, 15, Verdict::Wrong},
    };
    for (const auto& [what, handedAt, inFileAt, resumedBalls, expected] : cases) {
        for (const bool startBetween : {false, true}) {
            SCOPED_TRACE(
                fmt::format("{}, {} start killed before its first frame between", what, startBetween ? "a" : "no"));
            KillHistory history;
            history.AddKilledStart(SavedTwiceAndKilled(handedAt, inFileAt).frames);
            // The single frame sets nothing but its changes, so the verdicts must still rest on
            // the start before it.
            if (startBetween)
                history.AddKilledStart(Start(1).From(0, [](Sighting& seen) { seen.changes = 11; }).frames);
            const int kill = startBetween ? 1 : 0;

            const int coins = resumedBalls >= 17 ? 250 : 100;
            const std::vector<Sighting> next = Resuming(resumedBalls, coins);
            Figures resumed;
            EXPECT_EQ(history.JudgeResume(kill, next, resumed), expected);
            EXPECT_EQ(resumed.balls, resumedBalls);
            // Ball 15 is wrong for the figures, but its 100 coins are those of the save at ball
            // 16. The reward's 250 were handed over and not yet in the file, so they may be lost.
            EXPECT_EQ(history.JudgeCoins(kill, next), resumedBalls == 15 ? Verdict::Right : expected);
        }
    }
}

TEST(KillJudge, AFolderKilledBeforeItsFirstFrameHadNothingToKeep) {
    KillHistory history;
    history.AddKilledStart({});
    // No frame was seen, so nothing is known to have been earned: zero coins are right and 250
    // have no source.
    EXPECT_EQ(history.JudgeCoins(0, Resuming(0, 0)), Verdict::Right);
    EXPECT_EQ(history.JudgeCoins(0, Resuming(0, 250)), Verdict::Wrong);
    EXPECT_EQ(history.JudgeStart(Resuming(0, 0)), Verdict::Right);
}

TEST(KillJudge, AWriterThatHoldsAChangeForLongIsStuck) {
    const struct {
        double secondsAFrame;
        int inFileAt;
        Verdict expected;
    } cases[] = {
        {kRealSecondsAFrame, kNever, Verdict::Right},  // killed a quarter of a second after the hand-over
        {0.3, kNever, Verdict::Wrong},                 // twelve seconds after, and still not in place
        {0.3, 110, Verdict::Right},                    // in place within three seconds
    };
    for (const auto& [secondsAFrame, inFileAt, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} s a frame, in place at {}", secondsAFrame, inFileAt));
        KillHistory history;
        history.AddKilledStart(SavedTwiceAndKilled(100, inFileAt, secondsAFrame).frames);
        double longest = 0;
        EXPECT_EQ(history.JudgeSaving(0, longest), expected);
        // The wait counts from the hand-over to the last frame at which the change was not in the
        // file. In place at 110 it ends at 109, so 9 frames of 0.3 s give 2.7 s; never in place,
        // 40 frames give 12 s.
        EXPECT_NEAR(longest, ((inFileAt == kNever ? 140 : inFileAt - 1) - 100) * secondsAFrame, 1e-9);
    }
}

}  // namespace
}  // namespace wick::test
