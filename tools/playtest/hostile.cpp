#include "playtest/hostile.h"

#include <dirent.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>

#include "core/game_manager.h"
#include "core/navigation.h"
#include "core/stored_keys.h"
#include "engine/storage/assets.h"
#include "engine/ui/inspection.h"
#include "menus/pop_up_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/hostile_server.h"

namespace wick::playtest {
namespace {

using namespace game;
namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

constexpr double kLongestOutsideFrameMs = 100;  // a frame held up longer than this by outside work fails the run
constexpr double kSlowFrameMs = 50;             // frames longer than this are listed, with the replies before them
constexpr int kListedSlowFrames = 12;
constexpr int kListedReplies = 12;             // of those that ended before a slow frame
constexpr int kFramesAfterALoad = 3;           // in which a scene's first updates are taken as part of its loading
constexpr int kControlEvery = 20;              // an offline start on a folder of its own, which no server has touched
constexpr std::int64_t kWrap = 1'000'000'000;  // a single change of the balance this large is taken as a wrap
constexpr unsigned kRealSecondsPerStart = 900;
constexpr int kLingerFrames = 5 * kFramesPerSecond;  // after the bot is done, for late replies to land
constexpr int kFramesForAnAdvert = 60 * kFramesPerSecond;
constexpr const char* kPackedDataFiles = "VarnockGamesData/game_variable_api_files/cdn_files";

struct Programme {
    explicit Programme(app::Arguments& arguments)
        : starts(arguments.TakeNumber("--starts", 200, 1, 100'000)),
          matches(arguments.TakeNumber("--matches", 10, 0, 100'000)),
          jobs(arguments.TakeNumber("--jobs", 1, 1, 64)),
          spareThreads(arguments.TakeNumber("--spare-threads", 12, 0, 100'000)),
          spareDescriptors(arguments.TakeNumber("--spare-descriptors", 32, 0, 100'000)) {
        if (const std::optional<std::string> name = arguments.Take("--only")) {
            only = EnumFromName<Headline>(*name);
            if (!only) throw app::StartUpError(fmt::format("--only takes a headline, not '{}'", *name));
        }
        arguments.ExpectNoMore();
    }
    int starts, matches, jobs;
    // What a bounded pool of transfers and the game's other network helpers may add to the threads and descriptors
    // of an offline start.
    int spareThreads, spareDescriptors;
    std::optional<Headline> only;  // for every start but the controls
};

// What one start is: its folder, its headline and whether it plays a whole match.
struct StartPlan {
    int start = 0;
    bool control = false;
    Headline headline = Headline::Honest;
    bool wholeMatch = false;
    fs::path folder, report;
};

// Every headline as often as any other, in an order of the seed's.
std::vector<Headline> HeadlineOrder(int seed) {
    std::vector<Headline> order = AllValues<Headline>();
    std::shuffle(order.begin(), order.end(), std::mt19937(static_cast<unsigned>(seed)));
    return order;
}

StartPlan PlanOf(const Programme& programme, int seed, int start, const fs::path& work) {
    const int lane = start % programme.jobs;
    StartPlan plan{.start = start, .control = start < programme.jobs || start % kControlEvery == 0};
    plan.folder = work / fmt::format("{}-{}", plan.control ? "control" : "lane", lane);
    plan.report = work / fmt::format("start-{}.json", start);
    if (plan.control) {
        plan.headline = Headline::Offline;
        return plan;
    }
    const int hostile = start - start / kControlEvery;  // the number of this start among the hostile ones
    const std::vector<Headline> order = HeadlineOrder(seed);
    plan.headline = programme.only.value_or(order.at(static_cast<std::size_t>(hostile) % order.size()));
    const int stride = programme.matches == 0 ? INT_MAX : std::max(1, programme.starts / programme.matches);
    plan.wholeMatch = start % stride == stride / 2 && start / stride < programme.matches;
    return plan;
}

int CountEntries(const char* folder) {
    DIR* directory = opendir(folder);
    if (!directory) return -1;
    int count = 0;
    while (const dirent* entry = readdir(directory)) count += entry->d_name[0] != '.';
    closedir(directory);
    return count;
}

double PeakMemoryMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::round(ParseDouble(Split(std::string(Trim(line.substr(6))), ' ').at(0)).value_or(0) / 102.4) /
                   10;
    }
    return 0;
}

double SteadyMs(SteadyClock::time_point when) {
    return std::chrono::duration<double, std::milli>(when.time_since_epoch()).count();
}

// What a start showed, frame by frame: the real time of each frame's work and what it loaded, the threads, the
// descriptors and the balance.
class Watch {
public:
    explicit Watch(Session& session) : session(session) {
        Scenes::Loaded().Add(this, [this](const std::string& name) { loads.push_back(name); });
        session.stepped.Add(this, [this] { Observe(); });
    }

    JsonValue Report() const {
        JsonValue slowFrames = JsonValue::Array();
        for (const JsonValue& frame : slow) slowFrames.Push(frame);
        JsonValue byWork = JsonValue::Object();
        for (const auto& [work, ms] : longestByWork) byWork.Set(work, Rounded(ms));
        return JsonValue::Object{{"frames", frames},
                                 {"longestSteadyMs", Rounded(longestSteady)},
                                 {"longestByWorkMs", byWork},
                                 {"mostWithheldMs", Rounded(mostWithheld)},
                                 {"slowFrames", slowFrames},
                                 {"peakThreads", peakThreads},
                                 {"peakDescriptors", peakDescriptors},
                                 {"peakMemoryMb", PeakMemoryMb()},
                                 {"balance", JsonValue::Object{{"first", first.value_or(0)},
                                                               {"least", least},
                                                               {"most", most},
                                                               {"last", last},
                                                               {"wrapped", wrapped}}}};
    }

private:
    static double Rounded(double ms) { return std::round(ms * 10) / 10; }

    // What the game did of its own in this frame that may take long: load a scene, come to the first frames of one,
    // or open a screen or a pop-up. Empty for a frame that did none of these.
    std::string OwnWork() {
        const MenuState screen = GameManager::SharedInstance() ? CurrentScreen() : MenuState::NONE;
        const bool popUp = GameManager::SharedInstance() && PopUpManager::IsPopUpActive();
        std::string work;
        if (!loads.empty()) {
            work = lastLoad = fmt::format("load {}", fmt::join(loads, "+"));
            framesSinceLoad = 0;
        } else if (++framesSinceLoad <= kFramesAfterALoad) {
            work = "after " + lastLoad;
        } else if (screen != lastScreen || popUp != lastPopUp) {
            work = popUp != lastPopUp ? "pop-up" : "screen " + NameOf(screen);
        }
        loads.clear();
        lastScreen = screen;
        lastPopUp = popUp;
        return work;
    }

    // A frame counts for the time that the game worked or waited, and not for what the machine gave other programs.
    void Observe() {
        ++frames;
        const double withheld = session.LastFrameWithheldMilliseconds();
        const double ms = session.LastFrameMilliseconds() - withheld;
        const std::string work = OwnWork();
        mostWithheld = std::max(mostWithheld, withheld);
        if (work.empty()) {
            longestSteady = std::max(longestSteady, ms);
        } else {
            longestByWork[work] = std::max(longestByWork[work], ms);
        }
        if (ms > kSlowFrameMs && std::ssize(slow) < kListedSlowFrames) {
            const double ended = SteadyMs(SteadyClock::now());
            slow.push_back(JsonValue::Object{{"frame", frames},
                                             {"ms", Rounded(ms)},
                                             {"withheldMs", Rounded(withheld)},
                                             {"scene", Scenes::ActiveName()},
                                             {"work", work},
                                             {"startedMs", ended - session.LastFrameMilliseconds()},
                                             {"endedMs", ended}});
        }
        peakThreads = std::max(peakThreads, CountEntries("/proc/self/task"));
        peakDescriptors = std::max(peakDescriptors, CountEntries("/proc/self/fd"));

        const std::int64_t balance = Prefs::GetInt(key::kBalance);
        if (!first) first = balance;
        wrapped = wrapped || (frames > 1 && std::abs(balance - last) >= kWrap);
        least = std::min(least, balance);
        most = std::max(most, balance);
        last = balance;
    }

    Session& session;
    std::vector<std::string> loads;  // in this frame
    std::string lastLoad;
    int framesSinceLoad = 0;
    MenuState lastScreen = MenuState::NONE;
    bool lastPopUp = false;
    int frames = 0;
    double longestSteady = 0;
    double mostWithheld = 0;                      // of any frame
    std::map<std::string, double> longestByWork;  // by the game's own work in the frame
    std::vector<JsonValue> slow;
    int peakThreads = 0, peakDescriptors = 0;
    std::optional<std::int64_t> first;
    std::int64_t least = INT64_MAX, most = INT64_MIN, last = 0;
    bool wrapped = false;
};

// Watches an advert for free coins, when the home screen offers one.
void WatchFreeAdvert(Session& session) {
    const std::optional<ui::VisibleWidget> button = ui::FindTappable("FreeCoins");
    if (!button) return;
    session.Tap(button->rect.Centre());
    if (!session.StepUntil([] { return Input::IsWithheld(); }, kFramesPerSecond)) return;
    (void)session.StepUntil([] { return !Input::IsWithheld(); }, kFramesForAnAdvert);
    session.Step(kFramesPerSecond);
}

// An exception that escapes ends the process as a crash does, and is reported as one.
[[noreturn]] void BeStart(const StartPlan& plan, SessionOptions options,
                          const std::map<std::string, std::string>& settings) noexcept {
    alarm(kRealSecondsPerStart);
    options.seed = static_cast<int>((std::int64_t{options.seed} + plan.start) % INT_MAX);
    options.dataFolder = plan.folder;
    options.keepJournal = false;
    options.lowestPrinted = Log::Level::Fault;
    options.countWithheld = true;
    for (const auto& [name, value] : settings) options.deviceSettings.try_emplace(name, value);

    Session session(options);
    const Watch watch(session);
    Bot bot(session, {.mode = static_cast<ePlayMode>(plan.start % 3),
                      .difficulty = static_cast<eDifficulty>(plan.start / 3 % 3),
                      .seed = options.seed});
    const bool home = bot.PlayUntil([] { return CurrentScreen() == MenuState::MAIN_MENU && !Input::IsWithheld(); });
    for (int advert = 0; home && advert < 2; ++advert) WatchFreeAdvert(session);
    const bool played = plan.wholeMatch ? bot.PlayToSummary() : bot.PlayToFirstBall();
    session.Step(kLingerFrames);

    JsonValue report = watch.Report();
    report.Set("home", home).Set("played", played).Set("faults", Log::FaultCount());
    std::ofstream(plan.report) << report.Dump();
    _exit(0);
}

// The figures of every start so far, and what they are judged against.
class Tally {
public:
    Tally(HostileServer& server, const Programme& programme) : server(server), programme(programme) {}

    // Prints the start's line. True when the start spoiled its profile: it crashed, or its balance went wrong.
    bool Add(const StartPlan& plan, int status) {
        JsonValue line = JsonValue::Object{{"kind", "start"},
                                           {"start", plan.start},
                                           {"headline", plan.control ? "Control" : NameOf(plan.headline)},
                                           {"wholeMatch", plan.wholeMatch}};
        std::ifstream in(plan.report);
        const std::optional<JsonValue> report =
            JsonValue::TryParse(std::string(std::istreambuf_iterator<char>(in), {}));
        const std::vector<Served> served = server.TakeServed(plan.start);
        line.Set("requests", server.RequestsOf(plan.start));
        bool spoiled = true;
        if (!report || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            line.Set("ended", WIFSIGNALED(status) ? fmt::format("signal {}", WTERMSIG(status)) : "without a report");
            Fail(plan, "crashed or hung");
        } else {
            for (const auto& [name, value] : report->AsObject()) line.Set(name, value);
            Blame(line, served);
            spoiled = !Judge(plan, line);
        }
        std::fputs((line.Dump() + "\n").c_str(), stdout);
        std::fflush(stdout);
        (plan.control ? controls : hostiles).push_back(std::move(line));
        return spoiled;
    }

    // Judges what needs the controls' figures, and prints the figures of the run. True when all was well.
    bool Finish() {
        for (const JsonValue& control : controls) {
            ownThreads = std::max(ownThreads, control["peakThreads"].AsInt());
            ownDescriptors = std::max(ownDescriptors, control["peakDescriptors"].AsInt());
            for (const auto& [work, ms] : control["longestByWorkMs"].AsObject()) {
                ownWorkMs[work] = std::max(ownWorkMs[work], ms.AsDouble());
                ownLongestWorkMs = std::max(ownLongestWorkMs, ms.AsDouble());
            }
        }
        JsonValue longest = JsonValue::Object{{"ms", 0}};
        int peakThreads = 0, peakDescriptors = 0;
        for (const JsonValue& start : hostiles) {
            if (!start.Find("frames")) continue;
            const int number = start["start"].AsInt();
            const std::string name = fmt::format("{} {}", number, start["headline"].AsString());
            JsonValue outside = OutsideFrame(start);
            if (outside["ms"].AsDouble() > longest["ms"].AsDouble()) longest = outside.Set("start", number);
            if (outside["ms"].AsDouble() > kLongestOutsideFrameMs)
                failures["a frame held up by outside work"].push_back(name);
            peakThreads = std::max(peakThreads, start["peakThreads"].AsInt());
            peakDescriptors = std::max(peakDescriptors, start["peakDescriptors"].AsInt());
            if (start["peakThreads"].AsInt() > ownThreads + programme.spareThreads)
                failures["too many threads"].push_back(name);
            if (start["peakDescriptors"].AsInt() > ownDescriptors + programme.spareDescriptors)
                failures["too many descriptors"].push_back(name);
        }
        JsonValue failed = JsonValue::Object();
        for (const auto& [why, starts] : failures) {
            JsonValue list = JsonValue::Array();
            for (const std::string& start : starts) list.Push(start);
            failed.Set(why, list);
        }
        const JsonValue line = JsonValue::Object{{"kind", "hostile"},
                                                 {"starts", std::ssize(controls) + std::ssize(hostiles)},
                                                 {"controls", std::ssize(controls)},
                                                 {"wholeMatches", wholeMatches},
                                                 {"faults", faults},
                                                 {"longestOutsideFrame", longest},
                                                 {"ownLongestWorkMs", ownLongestWorkMs},
                                                 {"peakThreads", peakThreads},
                                                 {"ownThreads", ownThreads},
                                                 {"peakDescriptors", peakDescriptors},
                                                 {"ownDescriptors", ownDescriptors},
                                                 {"leastBalance", leastBalance},
                                                 {"mostBalance", mostBalance},
                                                 {"reached", server.Reached()},
                                                 {"failed", failed}};
        std::fputs((line.Dump() + "\n").c_str(), stdout);
        std::fflush(stdout);
        return failures.empty();
    }

private:
    void Fail(const StartPlan& plan, const std::string& why) {
        failures[why].push_back(fmt::format("{} {}", plan.start, plan.control ? "Control" : NameOf(plan.headline)));
    }

    // False when the balance went wrong.
    bool Judge(const StartPlan& plan, const JsonValue& line) {
        const int startFaults = line["faults"].AsInt();
        faults += startFaults;
        if (startFaults > 0) Fail(plan, "faults");
        if (!line["home"].AsBool() || !line["played"].AsBool()) Fail(plan, "the bot could not play");
        wholeMatches += plan.wholeMatch && line["played"].AsBool();
        const JsonValue& balance = line["balance"];
        leastBalance = std::min(leastBalance, balance["least"].AsLong());
        mostBalance = std::max(mostBalance, balance["most"].AsLong());
        if (balance["least"].AsLong() < 0) Fail(plan, "a negative balance");
        if (balance["wrapped"].AsBool()) Fail(plan, "a wrapped balance");
        return balance["least"].AsLong() >= 0 && !balance["wrapped"].AsBool();
    }

    // Names, for each slow frame, the replies that ended in the second before it or during it.
    static void Blame(JsonValue& line, const std::vector<Served>& served) {
        const auto slow = std::ranges::find(line.AsObject(), "slowFrames", &JsonValue::Object::value_type::first);
        if (slow == line.AsObject().end()) return;
        for (JsonValue& frame : slow->second.AsArray()) {
            JsonValue replies = JsonValue::Array();
            int count = 0;
            for (const Served& reply : served) {
                const bool before = reply.endedMs >= frame["startedMs"].AsDouble() - 1000 &&
                                    reply.endedMs <= frame["endedMs"].AsDouble();
                if (before && ++count <= kListedReplies) replies.Push(reply.path.substr(0, 40) + " " + reply.form);
            }
            frame.Set("after", replies).Set("repliesBefore", count);
        }
    }

    // The longest time that a frame of the start took beyond what the game's own work takes: a frame that loads a
    // scene or opens a screen is allowed what the controls' frames of the same work took.
    JsonValue OutsideFrame(const JsonValue& start) const {
        JsonValue worst = JsonValue::Object{{"ms", start["longestSteadyMs"].AsDouble()}, {"work", ""}};
        for (const auto& [work, ms] : start["longestByWorkMs"].AsObject()) {
            const auto own = ownWorkMs.find(work);
            const double beyond = ms.AsDouble() - (own == ownWorkMs.end() ? ownLongestWorkMs : own->second);
            if (beyond > worst["ms"].AsDouble())
                worst = JsonValue::Object{{"ms", std::round(beyond * 10) / 10}, {"work", work}};
        }
        return worst.Set("headline", start["headline"]);
    }

    HostileServer& server;
    const Programme& programme;
    std::vector<JsonValue> controls, hostiles;
    std::map<std::string, std::vector<std::string>> failures;  // the starts and their headlines, by what went wrong
    int faults = 0, wholeMatches = 0;
    std::int64_t leastBalance = INT64_MAX, mostBalance = INT64_MIN;
    int ownThreads = 0, ownDescriptors = 0;
    std::map<std::string, double> ownWorkMs;
    double ownLongestWorkMs = 0;
};

// Forks the starts' processes from one forked before the server, so that they inherit none of its threads, sockets
// or memory, and their figures are the game's alone.
class Launcher {
public:
    template <class Play>
    explicit Launcher(const Play& play) {
        int requests[2], results[2];
        if (pipe(requests) != 0 || pipe(results) != 0) throw std::runtime_error("cannot open a pipe");
        launcher = fork();
        if (launcher < 0) throw std::runtime_error("cannot start the launcher");
        if (launcher == 0) {
            close(requests[1]);
            close(results[0]);
            Serve(requests[0], results[1], play);
        }
        close(requests[0]);
        close(results[1]);
        toLauncher = fdopen(requests[1], "w");
        fromLauncher = fdopen(results[0], "r");
    }
    ~Launcher() {
        std::fclose(toLauncher);
        std::fclose(fromLauncher);
        waitpid(launcher, nullptr, 0);
    }

    void Launch(int start, const std::map<std::string, std::string>& settings) {
        JsonValue line = JsonValue::Object();
        for (const auto& [name, value] : settings) line.Set(name, value);
        fmt::print(toLauncher, "{} {}\n", start, line.Dump());
        std::fflush(toLauncher);
    }
    // The start that ended next, and its status as `wait` gives it.
    std::pair<int, int> Next() {
        int start = 0, status = 0;
        if (std::fscanf(fromLauncher, "%d %d", &start, &status) != 2) throw std::runtime_error("lost the launcher");
        return {start, status};
    }

private:
    template <class Play>
    [[noreturn]] static void Serve(int requests, int results, const Play& play) noexcept {
        std::map<pid_t, int> playing;
        for (bool open = true; open || !playing.empty();) {
            pollfd waiting{.fd = requests, .events = POLLIN};
            if (open && poll(&waiting, 1, 50) > 0) open = ReadRequest(requests, results, playing, play);
            int status = 0;
            for (pid_t ended; (ended = waitpid(-1, &status, open ? WNOHANG : 0)) > 0;) {
                const std::string line = fmt::format("{} {}\n", playing[ended], status);
                if (write(results, line.data(), line.size()) < 0) _exit(1);
                playing.erase(ended);
                if (!open) break;
            }
        }
        _exit(0);
    }

    template <class Play>
    static bool ReadRequest(int requests, int results, std::map<pid_t, int>& playing, const Play& play) {
        std::string line;
        for (char c = 0; c != '\n';) {
            if (read(requests, &c, 1) != 1) return false;
            line += c;
        }
        const std::size_t space = line.find(' ');
        const int start = ParseInt(line.substr(0, space)).value_or(-1);
        std::map<std::string, std::string> settings;
        const JsonValue parsed = JsonValue::Parse(line.substr(space + 1));
        for (const auto& [name, value] : parsed.AsObject()) settings[name] = value.AsString();
        const pid_t process = fork();
        if (process < 0) _exit(1);
        if (process == 0) {
            close(requests);
            close(results);
            play(start, settings);
        }
        playing[process] = start;
        return true;
    }

    pid_t launcher = -1;
    FILE* toLauncher = nullptr;
    FILE* fromLauncher = nullptr;
};

}  // namespace

int Hostile(const SessionOptions& options, app::Arguments& arguments) {
    const Programme programme(arguments);
    std::optional<TemporaryFolder> temporary;
    const fs::path work = options.dataFolder.empty() ? temporary.emplace().Path() : options.dataFolder;
    Launcher launcher([&](int start, const std::map<std::string, std::string>& settings) {
        BeStart(PlanOf(programme, options.seed, start, work), options, settings);
    });
    HostileServer server(options.seed, Assets::Root() / kPackedDataFiles);
    Tally tally(server, programme);

    // Each lane plays its starts one after another on its own folders, so that what a start keeps, the next finds.
    // A profile that a start has spoiled is set aside, so that the starts after it can still be played.
    for (int lane = 0; lane < programme.jobs && lane < programme.starts; ++lane) {
        launcher.Launch(lane, server.SettingsFor(lane, PlanOf(programme, options.seed, lane, work).headline));
    }
    for (int ended = 0; ended < programme.starts; ++ended) {
        const auto [start, status] = launcher.Next();
        const StartPlan plan = PlanOf(programme, options.seed, start, work);
        if (tally.Add(plan, status)) fs::rename(plan.folder, work / fmt::format("spoiled-by-{}", start));
        const int next = start + programme.jobs;
        if (next < programme.starts) {
            launcher.Launch(next, server.SettingsFor(next, PlanOf(programme, options.seed, next, work).headline));
        }
    }
    return tally.Finish() ? 0 : 1;
}

}  // namespace wick::playtest
