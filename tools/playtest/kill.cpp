/*
 * Kills the running game at random moments and judges, from the next start on the same data
 * folder, what survived. Kill forks one process per folder; in it a Chain forks a fresh game
 * process for each start, so that starts share stored data but no memory. The game process sends a
 * Sighting through a pipe after each frame, and the Chain's process collects them until it sends
 * SIGKILL. A kill can be judged once the following start has been watched, so a last start follows
 * the last kill. Verdicts go to stdout as one JSON line per kill, and failure travels up through
 * exit statuses.
 */
#include "playtest/kill.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "match/control/in_game_controller.h"
#include "match/control/umpire.h"
#include "match/roles.h"
#include "playtest/bot/bot.h"
#include "playtest/kill_judge.h"

namespace wick::playtest {
namespace {

using namespace game;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Game time runs five times as fast as a player's.
constexpr int kTimesRealSpeed = 5;
constexpr double kEarlySeconds = 2;  // of real time: the start and the first menus
constexpr auto kLastStart = 120s;    // of real time, for the start after the last kill to reach a ball

// The umpire's signals that store the ball with its runs as they start.
constexpr UMPIRE_DECISION kSavingSignals[] = {UMPIRE_DECISION::SIX,     UMPIRE_DECISION::FOUR,
                                              UMPIRE_DECISION::OUT,     UMPIRE_DECISION::WIDE,
                                              UMPIRE_DECISION::NO_BALL, UMPIRE_DECISION::FREE_HIT};

// Takes a snapshot of one frame. The caller owns `settled` and must pass the same flag for the
// whole life of the process, since it carries over from frame to frame. Without a match the
// sighting goes out early, with its match fields and `settled` left at their defaults.
Sighting Sight(int frame, bool& settled) {
    Sighting seen{.frame = frame,
                  .coins = Prefs::GetInt(key::kBalance),
                  .faults = Log::FaultCount(),
                  .home = Scenes::ActiveName() == scene::kHome,
                  .changes = Prefs::Changes(),
                  .handed = Prefs::ChangesHanded(),
                  .inFile = Prefs::ChangesInFile(),
                  .waiting = Prefs::HasChangesToHand(),
                  .seconds = std::chrono::duration<double>(SteadyClock::now().time_since_epoch()).count()};
    const auto match = InGamecontroller::SharedInstance();
    if (!match) return seen;

    const INGAME_STATES state = match->currentState;
    seen.inMatch = true;
    seen.figures = FiguresOf(*match);
    seen.next = WhereTheResumeGoes(*match);
    // These cases replace the figures read above. MatchEnd is tested first, so a finished match
    // yields empty figures even while its state is still INNING_END.
    if (match->MatchEnd) {
        seen.figures = {};
    } else if (state == INGAME_STATES::INNING_END) {
        seen.figures = {.innings = 2};
    }
    seen.atBall = state == INGAME_STATES::SHOW_PITCH;
    seen.saved = seen.atBall || match->MatchEnd || state == INGAME_STATES::INNING_END ||
                 std::ranges::find(kSavingSignals, TheUmpire().currentDecision) != std::end(kSavingSignals);
    // Once one frame has counted as saved, all later match frames of this process count as
    // settled.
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
        // Sends the raw bytes of the struct, which works because both ends are forks of one
        // program and share its layout. A short write would misalign all that follows, so it ends
        // the process.
        const auto send = [&] {
            const Sighting seen = Sight(frame, settled);
            if (write(out, &seen, sizeof seen) != sizeof seen) _exit(1);
        };
        // Sent before the first step, so that the first sighting shows what was loaded from
        // storage, not what play made of it.
        send();
        session.stepped.Add(&frame, [&] {
            ++frame;
            send();
            // The wake time counts from `start`, not from the previous frame, so a slow frame is
            // caught up instead of delaying the rest. Frame 5 * kFramesPerSecond is due one second
            // after `start`.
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
        // With its own copy of the read end closed, the game's writes fail once the watcher is
        // gone, instead of blocking on a full pipe.
        close(pipeEnds[0]);
        Live(options, plan, pipeEnds[1]);
    }
    // While this process held the write end open, read would never report the end of the pipe and
    // the loop below would hang after the kill.
    close(pipeEnds[1]);

    std::vector<Sighting> seen;
    std::string bytes;
    const auto deadline = SteadyClock::now() + life;
    for (bool killed = false;;) {
        // Rounded up, so that 0.4 ms left waits 1 ms instead of counting as time up.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
        const bool timeUp = left.count() <= 0 || (!seen.empty() && stop(seen.back()));
        // Sent once; the loop then goes on without poll, to drain the sightings still in the pipe
        // until its end.
        if (timeUp && !std::exchange(killed, true)) kill(game, SIGKILL);
        pollfd waiting{.fd = pipeEnds[0], .events = POLLIN};
        if (!killed && poll(&waiting, 1, static_cast<int>(left.count())) == 0) continue;

        char buffer[1 << 14];
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        bytes.append(buffer, static_cast<size_t>(got));
        // Reads don't respect the borders between sightings. If a Sighting took 100 bytes, 250
        // bytes would give two and keep 50 for the next read; a piece left when the pipe ends is
        // dropped.
        for (; bytes.size() >= sizeof(Sighting); bytes.erase(0, sizeof(Sighting))) {
            std::memcpy(&seen.emplace_back(), bytes.data(), sizeof(Sighting));
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(game, &status, 0);
    // An end other than by our SIGKILL is a failure of the game itself: _exit(1) shows here as
    // status 0x100. The exception ends the whole folder in RunChain.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw std::runtime_error(fmt::format("the game ended before it was killed, with status {:#x}", status));
    return seen;
}

// The starts played on one data folder, and what the start after each kill found.
class Chain {
public:
    explicit Chain(const SessionOptions& options, int number) : options(options), number(number) {}

    // Plays, kills, starts again and judges the kill; answers false when something was wrong.
    bool KillOnce(SteadyClock::duration life, int kill) {
        std::vector<Sighting> last = Start(life, [](const Sighting&) { return false; });
        // This start is the evidence for the kill before it: KillOnce(life, 3) judges kill 2.
        // Judging comes before the start joins the history, and kill 0 has no earlier kill to
        // judge.
        if (kill > 0) Judge(kill - 1, last);
        history.AddKilledStart(last);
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
        // Each start gets its own seed: with options.seed 7, the fourth start of folder 2 has 7 +
        // 200,000 + 3 = 200,010. It plays mode 0 at difficulty 1, and nine starts in a row go
        // through all pairs of three modes and three difficulties.
        start.seed = options.seed + number * 100'000 + starts;
        const MatchPlan plan{.mode = static_cast<ePlayMode>(starts % 3),
                             .difficulty = static_cast<eDifficulty>(starts / 3 % 3),
                             .skill = Skill::Poor,
                             .seed = start.seed};
        ++starts;
        return WatchAndKill(start, plan, life, stop);
    }

    // Tells how far a start had come when it was killed. One that died before its first sighting
    // counts as "start".
    static std::string Where(const std::vector<Sighting>& life) {
        if (life.empty() || std::ranges::none_of(life, &Sighting::home)) return "start";
        return life.back().inMatch ? "match" : "menus";
    }

    // Judges one kill by the sightings of the start after it. Only Wrong fails a kill; Unjudged
    // passes.
    void Judge(int kill, const std::vector<Sighting>& next) {
        Figures resumed;
        double longestWrite = 0;
        const Verdict start = KillHistory::JudgeStart(next), coins = history.JudgeCoins(kill, next),
                      resume = history.JudgeResume(kill, next, resumed),
                      saving = history.JudgeSaving(kill, longestWrite);
        const Sighting& last = history.LastOf(kill);
        const int faults = last.faults;  // in the start that was killed
        const bool right = faults == 0 && start != Verdict::Wrong && coins != Verdict::Wrong &&
                           resume != Verdict::Wrong && saving != Verdict::Wrong;
        allRight = allRight && right;
        JsonValue line =
            JsonValue::Object{{"kind", "kill"},           {"folder", number},        {"kill", kill},
                              {"where", wheres.at(kill)}, {"start", NameOf(start)},  {"coins", NameOf(coins)},
                              {"resume", NameOf(resume)}, {"saving", NameOf(saving)}};
        line.Set("frames", last.frame)
            .Set("faults", faults)
            .Set("writeSeconds", std::round(longestWrite * 1000) / 1000);
        if (!next.empty())
            line.Set("coinsStored", next.front().coins).Set("coinsLostSeconds", history.CoinsLost(kill, next));
        if (resume != Verdict::Unjudged)
            line.Set("resumed", fmt::format("{}: {}/{} in {} balls", resumed.innings, resumed.runs, resumed.wickets,
                                            resumed.balls));
        if (!right) line.Set("history", history.Dump(kill));
        // Folder processes share stdout, so the line is flushed whole at once, which also leaves
        // nothing in the buffer for the next fork to copy.
        std::fputs((line.Dump() + "\n").c_str(), stdout);
        std::fflush(stdout);
    }

    SessionOptions options;
    int number, starts = 0;
    KillHistory history;
    std::vector<std::string> wheres;
    bool allRight = true;
};

// Must never return or throw into Kill, whose loop would go on forking in this child. _exit also
// skips destructors, so the child's copy of the temporary folder object is not destroyed while
// others use the folder; stdout therefore needs its flush by hand.
[[noreturn]] void RunChain(const SessionOptions& options, int number, int kills, double longest) noexcept {
    bool right = true;
    try {
        // Seeded by folder number, so a folder played alone draws the same lifetimes as among the
        // others.
        std::mt19937 luck(static_cast<unsigned>(options.seed + number));
        // Every other kill comes in the first seconds, while the game starts or is in its menus.
        std::uniform_real_distribution<double> early(0, kEarlySeconds), any(0, longest);
        Chain chain(options, number);
        for (int kill = 0; kill < kills; ++kill) {
            const double seconds = kill % 2 == 0 ? early(luck) : any(luck);
            const auto life = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
            // The call stands before `right`, so that a wrong kill doesn't stop the remaining ones
            // from being played.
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

    // Declared out here so that the folder outlives the wait for the chains.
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
        // The first folders take the remainder: 10 kills over 4 jobs give 3, 3, 2 and 2. With
        // fewer kills than jobs, the loop stops at `kills`, so no folder gets a share of 0.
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
        // A folder process that died of a signal counts as wrong too, and the remaining ones are
        // still waited for.
        allRight = allRight && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return allRight ? 0 : 1;
}

}  // namespace wick::playtest
