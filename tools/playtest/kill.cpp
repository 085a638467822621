#include "playtest/kill.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <span>
#include <thread>
#include <vector>

#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "match/control/in_game_controller.h"
#include "match/control/umpire.h"
#include "match/roles.h"
#include "playtest/bot/bot.h"
#include "playtest/kill_figures.h"

namespace wick::playtest {
namespace {

using namespace game;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Game time runs five times as fast as a player's, so a second of it still leaves the background writer a fifth of a
// second of real time to reach the disk.
constexpr int kTimesRealSpeed = 5;
constexpr int kGraceFrames = kFramesPerSecond;  // what may be lost: a second of game time
constexpr int kFramesToFirstScreen = 30 * kFramesPerSecond;
constexpr double kEarlySeconds = 2;  // of real time: the start and the first menus
constexpr auto kLastStart = 120s;    // of real time, for the start after the last kill to reach a ball

// The umpire's signals that store the ball with its runs as they start.
constexpr UMPIRE_DECISION kSavingSignals[] = {UMPIRE_DECISION::SIX,     UMPIRE_DECISION::FOUR,
                                              UMPIRE_DECISION::OUT,     UMPIRE_DECISION::WIDE,
                                              UMPIRE_DECISION::NO_BALL, UMPIRE_DECISION::FREE_HIT};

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
};

Sighting Sight(int frame, bool& settled) {
    Sighting seen{.frame = frame,
                  .coins = Prefs::GetInt(key::kBalance),
                  .faults = Log::FaultCount(),
                  .home = Scenes::ActiveName() == scene::kHome};
    const auto match = InGamecontroller::SharedInstance();
    if (!match) return seen;

    const INGAME_STATES state = match->currentState;
    seen.inMatch = true;
    seen.figures = FiguresOf(*match);
    seen.next = WhereTheResumeGoes(*match);
    if (match->MatchEnd) {
        seen.figures = {};
    } else if (state == INGAME_STATES::INNING_END) {
        seen.figures = {.innings = 2};
    }
    seen.atBall = state == INGAME_STATES::SHOW_PITCH;
    seen.saved = seen.atBall || match->MatchEnd || state == INGAME_STATES::INNING_END ||
                 std::ranges::find(kSavingSignals, TheUmpire().currentDecision) != std::end(kSavingSignals);
    seen.settled = settled = settled || seen.saved;
    return seen;
}

// A child process that plays until it is killed, at a pace that it keeps to, sending a sighting after every frame.
[[noreturn]] void Live(const SessionOptions& options, const MatchPlan& plan, int out) noexcept {
    try {
        const auto start = SteadyClock::now();
        Session session(options);
        Bot bot(session, plan);
        int frame = 0;
        bool settled = false;
        const auto send = [&] {
            const Sighting seen = Sight(frame, settled);
            if (write(out, &seen, sizeof seen) != sizeof seen) _exit(1);
        };
        send();
        session.stepped.Add(&frame, [&] {
            ++frame;
            send();
            std::this_thread::sleep_until(start + frame * std::chrono::duration<double>(1.0 / kFramesPerSecond) /
                                                      kTimesRealSpeed);
        });
        for (;;) {
            if (Application::IsQuitRequested()) session.Restart();
            bot.Act();
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "The game ended on: {}\n", error.what());
    }
    _exit(1);
}

// All that a start sent until `stop` held for its last sighting or the time ran out; then it is killed.
std::vector<Sighting> WatchAndKill(const SessionOptions& options, const MatchPlan& plan, SteadyClock::duration life,
                                   bool (*stop)(const Sighting&)) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot open a pipe");
    const pid_t game = fork();
    if (game < 0) throw std::runtime_error("cannot start the game");
    if (game == 0) {
        close(pipeEnds[0]);
        Live(options, plan, pipeEnds[1]);
    }
    close(pipeEnds[1]);

    std::vector<Sighting> seen;
    std::string bytes;
    const auto deadline = SteadyClock::now() + life;
    for (bool killed = false;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
        const bool timeUp = left.count() <= 0 || (!seen.empty() && stop(seen.back()));
        if (timeUp && !std::exchange(killed, true)) kill(game, SIGKILL);
        pollfd waiting{.fd = pipeEnds[0], .events = POLLIN};
        if (!killed && poll(&waiting, 1, static_cast<int>(left.count())) == 0) continue;

        char buffer[1 << 14];
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        bytes.append(buffer, static_cast<size_t>(got));
        for (; bytes.size() >= sizeof(Sighting); bytes.erase(0, sizeof(Sighting))) {
            std::memcpy(&seen.emplace_back(), bytes.data(), sizeof(Sighting));
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(game, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw std::runtime_error(fmt::format("the game ended before it was killed, with status {:#x}", status));
    return seen;
}

enum class Verdict { Unjudged, Right, Wrong };

const char* NameOf(Verdict verdict) {
    constexpr const char* kNames[] = {"unjudged", "right", "wrong"};
    return kNames[static_cast<int>(verdict)];
}

// Every frame played on one data folder, and what the start after each kill found.
class Chain {
public:
    explicit Chain(const SessionOptions& options, int number) : options(options), number(number) {}

    // Plays, kills, starts again and judges the kill; answers false when something was wrong.
    bool KillOnce(SteadyClock::duration life, int kill) {
        std::vector<Sighting> last = Start(life, [](const Sighting&) { return false; });
        if (kill > 0) Judge(kill - 1, last);
        lastFrame.push_back(std::ssize(history) + std::ssize(last) - 1);
        history.insert(history.end(), last.begin(), last.end());
        wheres.push_back(Where(last));
        return allRight;
    }

    // The start after the last kill, played to its first ball.
    bool Finish(int kill) {
        Judge(kill, Start(kLastStart, [](const Sighting& seen) { return seen.atBall; }));
        return allRight;
    }

private:
    std::vector<Sighting> Start(SteadyClock::duration life, bool (*stop)(const Sighting&)) {
        SessionOptions start = options;
        start.seed = options.seed + number * 100'000 + starts;
        const MatchPlan plan{.mode = static_cast<ePlayMode>(starts % 3),
                             .difficulty = static_cast<eDifficulty>(starts / 3 % 3),
                             .skill = Skill::Poor,
                             .seed = start.seed};
        ++starts;
        return WatchAndKill(start, plan, life, stop);
    }

    static std::string Where(const std::vector<Sighting>& life) {
        if (life.empty() || std::ranges::none_of(life, &Sighting::home)) return "start";
        return life.back().inMatch ? "match" : "menus";
    }

    // A second of game time before the kill, and after it.
    std::span<const Sighting> Before(int kill) const { return {history.begin(), history.begin() + GraceStart(kill)}; }
    std::span<const Sighting> During(int kill) const {
        return {history.begin() + GraceStart(kill), history.begin() + lastFrame.at(kill) + 1};
    }
    std::ptrdiff_t GraceStart(int kill) const {
        return std::max<std::ptrdiff_t>(0, lastFrame.at(kill) + 1 - kGraceFrames);
    }

    static Verdict JudgeStart(const std::vector<Sighting>& next) {
        const auto home = std::ranges::find_if(next, &Sighting::home);
        if (home != next.end()) return home->faults == 0 ? Verdict::Right : Verdict::Wrong;
        return !next.empty() && next.back().frame >= kFramesToFirstScreen ? Verdict::Wrong : Verdict::Unjudged;
    }

    // The coins stored are those of a second before, or any seen since.
    Verdict JudgeCoins(int kill, const std::vector<Sighting>& next) const {
        if (next.empty()) return Verdict::Unjudged;
        const std::span<const Sighting> before = Before(kill), during = During(kill);
        const bool asBefore = !before.empty() && next.front().coins == before.back().coins;
        const bool asSince =
            std::ranges::any_of(during, [&](const Sighting& seen) { return seen.coins == next.front().coins; });
        return asBefore || asSince ? Verdict::Right : Verdict::Wrong;
    }

    // Game time from the last frame at which the coins were as stored to the kill.
    double CoinsLost(int kill, const std::vector<Sighting>& next) const {
        const std::span<const Sighting> played(history.begin(), history.begin() + lastFrame.at(kill) + 1);
        const auto same = std::ranges::find(played.rbegin(), played.rend(), next.front().coins, &Sighting::coins);
        return static_cast<double>(same - played.rbegin()) / kFramesPerSecond;
    }

    const Sighting& At(std::ptrdiff_t at) const { return history.at(static_cast<std::size_t>(at)); }

    // Whether the start that saw the sighting at `at` in the history went on for a second after it, so that what it
    // had saved by then was surely on the disk. What a start saved in its last second may have been lost with it,
    // even when the start after it was killed before it came to a ball and the judging falls to a later one.
    bool OutlivedByASecond(std::ptrdiff_t at) const {
        const auto end = std::ranges::lower_bound(lastFrame, at);  // of the start that saw it
        return end != lastFrame.end() && at + kGraceFrames <= *end;
    }

    // The first ball after the start is the last one saved for certain before the kill, or one that may have been
    // saved since: in the last second of the start that was killed, or of any start between.
    Verdict JudgeResume(int kill, const std::vector<Sighting>& next, Figures& resumed) const {
        const auto ball = std::ranges::find_if(next, &Sighting::atBall);
        if (ball == next.end()) return Verdict::Unjudged;
        resumed = ball->figures;

        const std::ptrdiff_t graceStart = GraceStart(kill);
        std::ptrdiff_t saved = graceStart - 1;
        while (saved >= 0 && !(At(saved).saved && OutlivedByASecond(saved))) --saved;
        const Sighting expected = saved < 0 ? Sighting{} : At(saved);
        if (resumed == expected.figures || resumed == expected.next) return Verdict::Right;
        for (std::ptrdiff_t at = saved + 1; at <= lastFrame.at(kill); ++at) {
            const Sighting& seen = At(at);
            const bool mayHaveBeenSaved = at >= graceStart || !OutlivedByASecond(at);
            if (mayHaveBeenSaved && seen.settled && (seen.figures == resumed || seen.next == resumed))
                return Verdict::Right;
        }
        return Verdict::Wrong;
    }

    void Judge(int kill, const std::vector<Sighting>& next) {
        Figures resumed;
        const Verdict start = JudgeStart(next), coins = JudgeCoins(kill, next),
                      resume = JudgeResume(kill, next, resumed);
        const Sighting last = lastFrame.at(kill) < 0 ? Sighting{} : history.at(lastFrame.at(kill));
        const int faults = last.faults;  // in the start that was killed
        const bool right =
            faults == 0 && start != Verdict::Wrong && coins != Verdict::Wrong && resume != Verdict::Wrong;
        allRight = allRight && right;
        JsonValue line =
            JsonValue::Object{{"kind", "kill"},           {"folder", number},       {"kill", kill},
                              {"where", wheres.at(kill)}, {"start", NameOf(start)}, {"coins", NameOf(coins)},
                              {"resume", NameOf(resume)}};
        line.Set("frames", last.frame).Set("faults", faults);
        if (!next.empty()) line.Set("coinsStored", next.front().coins).Set("coinsLostSeconds", CoinsLost(kill, next));
        if (resume != Verdict::Unjudged)
            line.Set("resumed", fmt::format("{}: {}/{} in {} balls", resumed.innings, resumed.runs, resumed.wickets,
                                            resumed.balls));
        if (!right) line.Set("history", Dump(kill));
        std::fputs((line.Dump() + "\n").c_str(), stdout);
        std::fflush(stdout);
    }

    // The changes of coins and of saved figures up to the kill, to read when a verdict is wrong.
    std::string Dump(int kill) const {
        std::string text;
        const Sighting* previous = nullptr;
        for (const Sighting& seen : std::span(history.begin(), history.begin() + lastFrame.at(kill) + 1)) {
            if (!previous || seen.coins != previous->coins || seen.figures != previous->figures ||
                seen.saved != previous->saved) {
                text += fmt::format("[{} {}c {}{}:{}/{}-{}] ", seen.frame, seen.coins, seen.saved ? "S" : "",
                                    seen.figures.innings, seen.figures.runs, seen.figures.wickets, seen.figures.balls);
            }
            previous = &seen;
        }
        return text;
    }

    SessionOptions options;
    int number, starts = 0;
    std::vector<Sighting> history;
    std::vector<std::ptrdiff_t> lastFrame;  // of each killed start, in the history
    std::vector<std::string> wheres;
    bool allRight = true;
};

[[noreturn]] void RunChain(const SessionOptions& options, int number, int kills, double longest) noexcept {
    bool right = true;
    try {
        std::mt19937 luck(static_cast<unsigned>(options.seed + number));
        // Every other kill comes in the first seconds, while the game starts or is in its menus.
        std::uniform_real_distribution<double> early(0, kEarlySeconds), any(0, longest);
        Chain chain(options, number);
        for (int kill = 0; kill < kills; ++kill) {
            const double seconds = kill % 2 == 0 ? early(luck) : any(luck);
            const auto life = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
            right = chain.KillOnce(life, kill) && right;
        }
        right = chain.Finish(kills - 1) && right;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Folder {}: {}\n", number, error.what());
        right = false;
    }
    std::fflush(stdout);
    _exit(right ? 0 : 1);
}

}  // namespace

int Kill(const SessionOptions& options, app::Arguments& arguments) {
    const int kills = arguments.TakeNumber("--kills", 10, 1, 100'000);
    const int jobs = arguments.TakeNumber("--jobs", 1, 1, 256);
    const int longest = arguments.TakeNumber("--longest", 20, 1, 3600);
    const int only = arguments.TakeNumber("--folder", -1, -1, 255);  // plays that folder of the jobs' alone
    arguments.ExpectNoMore();

    std::optional<TemporaryFolder> temporary;
    SessionOptions shared = options;
    if (shared.dataFolder.empty()) shared.dataFolder = temporary.emplace().Path();
    shared.keepJournal = false;
    shared.lowestPrinted = Log::Level::Fault;

    std::vector<pid_t> chains;
    for (int number = 0; number < jobs && number < kills; ++number) {
        if (only >= 0 && number != only) continue;
        SessionOptions chain = shared;
        chain.dataFolder /= fmt::format("folder-{}", number);
        const int share = kills / jobs + (number < kills % jobs ? 1 : 0);
        const pid_t process = fork();
        if (process < 0) throw std::runtime_error("cannot start a process for a folder");
        if (process == 0) RunChain(chain, number, share, longest);
        chains.push_back(process);
    }
    bool allRight = true;
    for (const pid_t chain : chains) {
        int status = 0;
        waitpid(chain, &status, 0);
        allRight = allRight && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return allRight ? 0 : 1;
}

}  // namespace wick::playtest
