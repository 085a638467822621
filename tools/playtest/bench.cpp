/*
 * Times the start of the game, the loading of a match and then each frame of one over, and prints
 * the results as JSON. A Session runs the game and a Bot plays it; the measuring hangs on
 * Session::stepped, so it sees every frame inside the bot's gestures. Failing to reach a stage
 * throws, so no report is printed for a run cut short.
 */
#include "playtest/bench.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "core/scene_names.h"
#include "engine/render/renderer.h"
#include "match/control/in_game_controller.h"
#include "playtest/bot/bot.h"

namespace wick::playtest {
namespace {

constexpr int kFramesToOpenAScreen = 3;

double MillisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Takes its own copy to sort, so the caller's order stands. Of 200 samples the median is at index
// 100 and p99 at 198; an empty list throws from at().
JsonValue Summary(std::vector<double> samples) {
    std::ranges::sort(samples);
    const auto percentile = [&](std::size_t percent) { return Rounded(samples.at(samples.size() * percent / 100)); };
    return JsonValue::Object{{"median", percentile(50)}, {"p99", percentile(99)}};
}

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Require(bool reached, std::string_view what) {
    if (!reached) throw std::runtime_error(fmt::format("the game did not reach {}", what));
}

double DrawMilliseconds(Session& session) {
    return MillisecondsOf([&] { session.Draw().Finish(); });
}

/// From the frame that builds the ground to the first picture of the match.
double LoadMatch(Session& session, Bot& bot) {
    double total = 0;
    // Runs after each frame while the bot plays on below. Frames on the home scene are left out;
    // the rest are summed until the match is loaded, when the listener removes itself and adds one
    // drawing. Its key is the address of the local it adds to.
    session.stepped.Add(&total, [&] {
        if (Scenes::ActiveName() == game::scene::kHome) return;
        total += session.LastFrameMilliseconds();
        if (!Scenes::IsLoaded(game::scene::kMatch)) return;
        session.stepped.Remove(&total);
        total += DrawMilliseconds(session);
    });
    Require(bot.PlayToFirstBall(), "the first ball");
    return total;
}

}  // namespace

int Bench(const SessionOptions& given, app::Arguments& arguments) {
    arguments.ExpectNoMore();
    SessionOptions options = given;
    options.lowestPrinted = Log::Level::Warning;
    options.keepJournal = false;

    // On the virtual clock a scripted wait takes no time, so what is measured is work.
    std::optional<Session> session;
    // Processor time used by the process so far, so waits before this point are not counted.
    const double beforeMain = 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    const double startMs =
        beforeMain + MillisecondsOf([&] {
            session.emplace(options);
            Require(session->StepUntil([] { return Scenes::ActiveName() == game::scene::kHome; }), "its first screen");
            session->Step(kFramesToOpenAScreen);
            session->Draw().Finish();
        });

    Bot bot(*session, {.mode = game::ePlayMode::BAT_ONLY, .seed = options.seed});
    const double matchLoadMs = LoadMatch(*session, bot);

    std::vector<double> logicMs;
    std::vector<double> frameMs;
    session->stepped.Add([&] {
        logicMs.push_back(session->LastFrameMilliseconds());
        // Drawing happens here, after the step, and so is added to the logic time by hand.
        frameMs.push_back(logicMs.back() + DrawMilliseconds(*session));
    });
    Require(bot.PlayUntil([] {
        // A match that has gone away also ends the wait, rather than running out the bot's time.
        const auto match = game::InGamecontroller::SharedInstance();
        return !match || match->NoOfOversDone > 0;
    }),
            "the end of the over");
    // Drops the bot's own listener too, so the bot must not play after this.
    session->stepped.Clear();

    const JsonValue report = JsonValue::Object{{"renderer", session->Draw().DeviceName()},
                                               {"frames", static_cast<int>(frameMs.size())},
                                               {"frameMs", Summary(frameMs)},
                                               {"logicMs", Summary(logicMs)},
                                               {"startMs", Rounded(startMs)},
                                               {"matchLoadMs", Rounded(matchLoadMs)},
                                               {"peakMemoryMb", Rounded(PeakMemoryMb())}};
    fmt::print("{}\n", report.Dump());
    return 0;
}

}  // namespace wick::playtest
