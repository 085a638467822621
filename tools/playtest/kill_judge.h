#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "playtest/kill_figures.h"

namespace wick::playtest {

// One frame as the game showed it. Each is written whole to a pipe, so a kill never leaves half of one.
struct Sighting {
    int frame = 0;  // of this start; 0 is before the first
    int coins = 0;
    int faults = 0;
    bool home = false;  // the first screen is showing
    bool inMatch = false;
    bool atBall = false;    // the match waits for its next ball
    bool saved = false;     // the match stands saved as `figures`: before a ball, at an innings' end, or ended
    bool settled = false;   // this start has been at such a point, so its figures are no longer just loaded ones
    Figures figures, next;  // `next` is where a resume may go on its own: past an innings that is over
    // The store's count of changes at this frame, at its last hand-over to the writer, and for the newest settings in
    // place in the file (what a kill now leaves on the disk, or something newer); and whether changes wait for the next
    // hand-over.
    uint64_t changes = 0, handed = 0, inFile = 0;
    bool waiting = false;
    double seconds = 0;  // of real time, on a clock that every process shares
};

enum class Verdict { Unjudged, Right, Wrong };

const char* NameOf(Verdict verdict);

// Every frame played on one data folder, start after start, and what the disk surely held at each kill: what the
// store had put in place in the file, and what it had failed to hand to its writer within a second of game time, which
// counts as lost when it is lost. What was handed over and not yet in place when the kill came may be lost with it.
class KillHistory {
public:
    // The writer holds a change for longer than this only when it is stuck: the file is far behind what was played.
    static constexpr double kLongestWrite = 10;  // seconds of real time

    // A start that was then killed, as the kill with the next number.
    void AddKilledStart(std::span<const Sighting> start);

    // What the start after the kill, whose frames are `next`, found: the first screen with no fault, the coins as the
    // disk surely held them or as they were since, and any match at its last point surely saved or at one since.
    static Verdict JudgeStart(std::span<const Sighting> next);
    Verdict JudgeCoins(int kill, std::span<const Sighting> next) const;
    Verdict JudgeResume(int kill, std::span<const Sighting> next, Figures& resumed) const;
    // Whether the killed start's writer put every change in place within kLongestWrite; `longest` is its longest wait.
    Verdict JudgeSaving(int kill, double& longest) const;

    // Game time from the last frame at which the coins were as stored to the kill.
    double CoinsLost(int kill, std::span<const Sighting> next) const;
    // The changes of coins and of saved figures up to the kill, to read when a verdict is wrong.
    std::string Dump(int kill) const;
    const Sighting& LastOf(int kill) const;

private:
    const Sighting& At(std::ptrdiff_t at) const { return history.at(static_cast<std::size_t>(at)); }
    std::ptrdiff_t LastSurelyStored(int kill, bool savedOnly) const;

    std::vector<Sighting> history;
    std::vector<bool> stored;               // the disk held this frame's settings, or newer ones, at the next kill
    std::vector<std::ptrdiff_t> lastFrame;  // of each killed start, in the history
};

}  // namespace wick::playtest
