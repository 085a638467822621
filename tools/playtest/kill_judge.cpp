#include "playtest/kill_judge.h"

#include <algorithm>
#include <deque>

#include "engine/base/text.h"
#include "engine/scene/time.h"

namespace wick::playtest {
namespace {

constexpr int kFramesToFirstScreen = 30 * kFramesPerSecond;
// The store hands its changes to the writer within half a second of its own clock, which playtest keeps to the frames.
constexpr int kFramesToHandOver = kFramesPerSecond;

// The count of changes up to which the store's writer has every setting, or they need no writing: as they were read.
uint64_t Covered(const Sighting& seen) {
    return seen.waiting ? seen.handed : seen.changes;
}

}  // namespace

const char* NameOf(Verdict verdict) {
    constexpr const char* kNames[] = {"unjudged", "right", "wrong"};
    return kNames[static_cast<int>(verdict)];
}

// A frame's settings were surely on the disk at the kill when the start reported them in place in the file, then or
// later, or when it went on for a second without handing them to its writer: a loss of the game's own, not the disk's.
void KillHistory::AddKilledStart(std::span<const Sighting> start) {
    const std::ptrdiff_t count = std::ssize(start);
    std::vector<uint64_t> inFileSince(start.size() + 1, 0), coveredBy(start.size(), 0);
    for (std::ptrdiff_t at = count - 1; at >= 0; --at)
        inFileSince[at] = std::max(inFileSince[at + 1], start[at].inFile);
    for (std::ptrdiff_t at = 0; at < count; ++at)
        coveredBy[at] = std::max(at > 0 ? coveredBy[at - 1] : 0, Covered(start[at]));
    for (std::ptrdiff_t at = 0; at < count; ++at) {
        const uint64_t changes = start[at].changes;
        const std::ptrdiff_t handOver = at + kFramesToHandOver;
        const bool overdue = handOver < count && coveredBy[handOver] < changes;
        stored.push_back(inFileSince[at] >= changes || overdue);
    }
    lastFrame.push_back(std::ssize(history) + count - 1);
    history.insert(history.end(), start.begin(), start.end());
}

const Sighting& KillHistory::LastOf(int kill) const {
    static const Sighting kNone;
    return lastFrame.at(kill) < 0 ? kNone : At(lastFrame.at(kill));
}

std::ptrdiff_t KillHistory::LastSurelyStored(int kill, bool savedOnly) const {
    std::ptrdiff_t at = lastFrame.at(kill);
    while (at >= 0 && !(stored[at] && (!savedOnly || At(at).saved))) --at;
    return at;
}

Verdict KillHistory::JudgeStart(std::span<const Sighting> next) {
    const auto home = std::ranges::find_if(next, &Sighting::home);
    if (home != next.end()) return home->faults == 0 ? Verdict::Right : Verdict::Wrong;
    return !next.empty() && next.back().frame >= kFramesToFirstScreen ? Verdict::Wrong : Verdict::Unjudged;
}

Verdict KillHistory::JudgeCoins(int kill, std::span<const Sighting> next) const {
    if (next.empty()) return Verdict::Unjudged;
    // Killed before its first frame, on a folder that no start had shown: there was nothing to keep, so the next start
    // must show the balance of a profile that was never played.
    if (lastFrame.at(kill) < 0) return next.front().coins == Sighting{}.coins ? Verdict::Right : Verdict::Wrong;
    const std::span<const Sighting> since(history.begin() + std::max<std::ptrdiff_t>(0, LastSurelyStored(kill, false)),
                                          history.begin() + lastFrame.at(kill) + 1);
    const bool asStoredOrSince =
        std::ranges::any_of(since, [&](const Sighting& seen) { return seen.coins == next.front().coins; });
    return asStoredOrSince ? Verdict::Right : Verdict::Wrong;
}

// The first ball after the start is the last point surely saved before the kill, or one that may have been saved since.
Verdict KillHistory::JudgeResume(int kill, std::span<const Sighting> next, Figures& resumed) const {
    const auto ball = std::ranges::find_if(next, &Sighting::atBall);
    if (ball == next.end()) return Verdict::Unjudged;
    resumed = ball->figures;

    const std::ptrdiff_t saved = LastSurelyStored(kill, true);
    const Sighting expected = saved < 0 ? Sighting{} : At(saved);
    if (resumed == expected.figures || resumed == expected.next) return Verdict::Right;
    for (std::ptrdiff_t at = saved + 1; at <= lastFrame.at(kill); ++at) {
        const Sighting& seen = At(at);
        if (seen.settled && (seen.figures == resumed || seen.next == resumed)) return Verdict::Right;
    }
    return Verdict::Wrong;
}

// The real time from each hand-over to the writer to the frame that first reports it in place, or to the kill.
Verdict KillHistory::JudgeSaving(int kill, double& longest) const {
    const std::ptrdiff_t first = kill == 0 ? 0 : lastFrame.at(kill - 1) + 1;
    struct HandOver {
        uint64_t changes;
        double seconds;
    };
    std::deque<HandOver> waiting;
    longest = 0;
    for (std::ptrdiff_t at = first; at <= lastFrame.at(kill); ++at) {
        const Sighting& seen = At(at);
        if (seen.handed > seen.inFile && (waiting.empty() || waiting.back().changes < seen.handed))
            waiting.push_back({seen.handed, seen.seconds});
        while (!waiting.empty() && waiting.front().changes <= seen.inFile) waiting.pop_front();
        if (!waiting.empty()) longest = std::max(longest, seen.seconds - waiting.front().seconds);
    }
    return longest > kLongestWrite ? Verdict::Wrong : Verdict::Right;
}

double KillHistory::CoinsLost(int kill, std::span<const Sighting> next) const {
    const std::span<const Sighting> played(history.begin(), history.begin() + lastFrame.at(kill) + 1);
    const auto same = std::ranges::find(played.rbegin(), played.rend(), next.front().coins, &Sighting::coins);
    return static_cast<double>(same - played.rbegin()) / kFramesPerSecond;
}

// `S` marks a saved point, and `*` one that the disk surely held.
std::string KillHistory::Dump(int kill) const {
    std::string text;
    for (std::ptrdiff_t at = 0; at <= lastFrame.at(kill); ++at) {
        const Sighting& seen = At(at);
        const bool changed = at == 0 || seen.coins != At(at - 1).coins || seen.figures != At(at - 1).figures ||
                             seen.saved != At(at - 1).saved || stored[at] != stored[at - 1];
        if (!changed) continue;
        text += fmt::format("[{} {}c {}{}:{}/{}-{}{}] ", seen.frame, seen.coins, seen.saved ? "S" : "",
                            seen.figures.innings, seen.figures.runs, seen.figures.wickets, seen.figures.balls,
                            stored[at] ? "*" : "");
    }
    return text;
}

}  // namespace wick::playtest
