#include "playtest/soak.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <fstream>
#include <map>

#include "core/navigation.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/scorer.h"
#include "playtest/game_state.h"

namespace wick::playtest {
namespace {

using namespace game;

// Each in the order of its enumeration.
constexpr std::array<std::string_view, 3> kModes{"bat", "bowl", "both"};
constexpr std::array<std::string_view, 3> kDifficulties{"easy", "medium", "hard"};
constexpr std::array<std::string_view, 4> kSkills{"good", "poor", "idle", "monkey"};
constexpr std::array<std::string_view, 4> kOvers{"3", "5", "10", "20"};

constexpr unsigned kRealSecondsBeforeHung = 1200;

// The place of the option's value among `words`.
template <std::size_t N>
std::optional<int> TakeChoice(app::Arguments& arguments, std::string_view option,
                              const std::array<std::string_view, N>& words) {
    const std::optional<std::string> word = arguments.Take(option);
    if (!word) return std::nullopt;
    const auto found = std::ranges::find(words, *word);
    if (found == words.end())
        throw app::StartUpError(fmt::format("{} takes {}, not '{}'", option, fmt::join(words, ", "), *word));
    return static_cast<int>(found - words.begin());
}

struct Programme {
    explicit Programme(app::Arguments& arguments)
        : matches(arguments.TakeNumber("--matches", 1, 1, 1'000'000)),
          jobs(arguments.TakeNumber("--jobs", 1, 1, 256)),
          mode(TakeChoice(arguments, "--mode", kModes)),
          difficulty(TakeChoice(arguments, "--difficulty", kDifficulties)),
          overs(ParseInt(kOvers.at(TakeChoice(arguments, "--overs", kOvers).value_or(0))).value()),
          skill(static_cast<Skill>(TakeChoice(arguments, "--skill", kSkills).value_or(0))),
          together(arguments.TakeFlag("--together")),
          drawn(arguments.TakeFlag("--draw")) {
        arguments.ExpectNoMore();
    }

    // Nine matches in a row cover every mode at every difficulty.
    MatchPlan PlanOf(int match, int firstSeed) const {
        return {.mode = static_cast<ePlayMode>(mode.value_or(match % 3)),
                .difficulty = static_cast<eDifficulty>(difficulty.value_or((match + match / 3) % 3)),
                .overs = overs,
                .skill = skill,
                .seed = static_cast<int>((int64_t{firstSeed} + match) % INT_MAX)};
    }

    int matches, jobs;
    std::optional<int> mode, difficulty;
    int overs;
    Skill skill;
    bool together;  // all matches in one process and profile, one after the other
    bool drawn;     // with a frame drawn each second of game time, so that what only drawing makes is counted too
};

// In one write, so that the lines of matches played side by side never mix.
void Print(const JsonValue& line) {
    std::fputs((line.Dump() + "\n").c_str(), stdout);
    std::fflush(stdout);
}

JsonValue BallLine(int match, const BallRecord& ball) {
    JsonValue decisions = JsonValue::Array();
    for (const UMPIRE_DECISION decision : ball.decisions) decisions.Push(NameOf(decision));
    return JsonValue::Object{
        {"kind", "ball"},          {"match", match},
        {"innings", ball.innings}, {"playerBatting", ball.playerBatting},
        {"legal", ball.legal},     {"runs", ball.runs},
        {"decisions", decisions},  {"dismissal", ball.dismissal ? JsonValue(*ball.dismissal) : JsonValue()},
        {"seconds", ball.seconds}, {"shot", ball.shot},
        {"struck", ball.struck},   {"dropped", ball.dropped}};
}

JsonValue MatchLine(int match, const MatchPlan& plan, bool finished) {
    return JsonValue::Object{{"kind", "match"},
                             {"match", match},
                             {"seed", plan.seed},
                             {"mode", kModes.at(ToInt(plan.mode))},
                             {"difficulty", kDifficulties.at(ToInt(plan.difficulty))},
                             {"finished", finished}};
}

// The resident memory of this process, to a tenth of a megabyte.
double MemoryMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("VmRSS:")) continue;
        const double kilobytes = ParseDouble(Split(std::string(Trim(line.substr(6))), ' ').at(0)).value_or(0);
        return std::round(kilobytes / 102.4) / 10;
    }
    return 0;
}

// What the allocator has handed out and not had back, in its heap and in blocks mapped apart, which freed pages that
// it keeps do not blur.
double HeapMb() {
    const struct mallinfo2 heap = mallinfo2();
    return std::round(static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 102.4)) / 10;
}

SessionOptions QuietOptions(SessionOptions options, int seed) {
    options.seed = seed;
    options.keepJournal = false;
    options.lowestPrinted = Log::Level::Fault;
    return options;
}

bool PlayMatch(Session& session, int match, const MatchPlan& plan) {
    Scorer scorer(session);
    scorer.ballEnded.Add([&](const BallRecord& ball) { Print(BallLine(match, ball)); });
    const bool finished = Bot(session, plan).PlayToSummary();
    if (!finished) fmt::print(stderr, "Match {} stuck at {}\n", match, GameState().Dump());
    if (!std::ranges::all_of(scorer.innings, &InningsRecord::AddsUp)) Log::Fault("The scorecard does not add up");

    Print(MatchLine(match, plan, finished)
              .Set("result", NameOf(scorer.result))
              .Set("faults", Log::FaultCount())
              .Set("frames", scorer.frames)
              .Set("hash", fmt::format("{:016x}", scorer.hash))
              .Set("innings", ToJson(scorer.innings))
              .Set("memoryMb", MemoryMb())
              .Set("heapMb", HeapMb())
              .Set("textures", std::ssize(render::Texture::Loaded()))
              .Set("meshes", std::ssize(render::Mesh::Loaded())));
    return finished && Log::FaultCount() == 0;
}

// An exception that escapes ends the process as a crash does, and is reported as one.
[[noreturn]] void BeMatchProcess(int match, const MatchPlan& plan, const SessionOptions& options,
                                 const std::filesystem::path& dataFolder) noexcept {
    alarm(kRealSecondsBeforeHung);
    SessionOptions own = QuietOptions(options, plan.seed);
    own.dataFolder = dataFolder;
    Session session(own);
    _exit(PlayMatch(session, match, plan) ? 0 : 1);
}

// A match's process ends without tidying up, and may crash or hang, so its temporary folder is made and removed here.
struct MatchProcess {
    int match = 0;
    std::unique_ptr<TemporaryFolder> temporary;  // unless the user named a data folder
};

// From the summary of one match, the bot walks the menus to the next.
int PlayTogether(const Programme& programme, const SessionOptions& options) {
    Session session(QuietOptions(options, options.seed));
    int frames = 0;
    session.stepped.Add(&frames, [&] {
        if (programme.drawn && ++frames % kFramesPerSecond == 0) session.Draw().Finish();
    });
    bool allWell = true;
    for (int match = 0; match < programme.matches; ++match) {
        alarm(kRealSecondsBeforeHung);
        const MatchPlan plan = programme.PlanOf(match, options.seed);
        const bool offTheSummary =
            Bot(session, plan).PlayUntil([] { return CurrentScreen() != MenuState::MATCH_SUMMARY; });
        allWell = offTheSummary && PlayMatch(session, match, plan) && allWell;
    }
    return allWell ? 0 : 1;
}

}  // namespace

int Soak(const SessionOptions& options, app::Arguments& arguments) {
    const Programme programme(arguments);
    if (programme.together) return PlayTogether(programme, options);
    std::map<pid_t, MatchProcess> playing;
    bool allWell = true;

    for (int next = 0; next < programme.matches || !playing.empty();) {
        if (next < programme.matches && std::ssize(playing) < programme.jobs) {
            MatchProcess match{.match = next};
            if (options.dataFolder.empty()) match.temporary = std::make_unique<TemporaryFolder>();
            const std::filesystem::path dataFolder =
                match.temporary ? match.temporary->Path() : options.dataFolder / fmt::format("match-{}", next);
            const pid_t process = fork();
            if (process < 0) throw std::runtime_error("cannot start a process for a match");
            if (process == 0) BeMatchProcess(next, programme.PlanOf(next, options.seed), options, dataFolder);
            playing[process] = std::move(match);
            ++next;
            continue;
        }

        int status = 0;
        const auto ended = playing.extract(wait(&status));
        if (!ended) throw std::runtime_error("lost track of a match's process");
        allWell = allWell && status == 0;
        if (WIFSIGNALED(status)) {
            const MatchPlan plan = programme.PlanOf(ended.mapped().match, options.seed);
            Print(MatchLine(ended.mapped().match, plan, false).Set("faults", 1).Set("signal", WTERMSIG(status)));
        }
    }
    return allWell ? 0 : 1;
}

}  // namespace wick::playtest
