// playtest: plays the game without hands, a display or a sound card.

#include "app/folders.h"
#include "playtest/bench.h"
#include "playtest/clips.h"
#include "playtest/drive.h"
#include "playtest/hostile.h"
#include "playtest/kill.h"
#include "playtest/soak.h"
#include "playtest/tour/tour.h"

namespace wick::playtest {
namespace {

// `run` gives the process its exit code, and takes its own options from what Run leaves.
struct Tool {
    std::string_view name, help;
    int (*run)(const SessionOptions&, app::Arguments&);
};

// The help lists the tools in this order, and Run finds one by its exact name.
constexpr Tool kTools[] = {
    {"drive", "reads one command a line, and answers each with a line of JSON", Drive},
    {"soak", "has a bot play whole matches: --matches --jobs --mode --difficulty --overs --skill --together --draw",
     Soak},
    {"kill", "kills the game at random moments and checks each next start: --kills --jobs --longest", Kill},
    {"hostile", "starts the game again and again against a hostile server: --starts --matches --jobs --only", Hostile},
    {"bench", "plays an over with every frame drawn, and prints the timings", Bench},
    {"tour", "DIR: writes a picture of every screen, pop-up, hint, camera and ground", Tour},
    {"clips", "DIR: writes a strip of poses for every character clip", Clips},
};

void PrintHelp() {
    fmt::print("playtest TOOL [options]; see docs/playtest.md\n\n");
    for (const Tool& tool : kTools) fmt::print("  {:18} {}\n", tool.name, tool.help);
    fmt::print(
        "\n{}"
        "  --seed N           of the random source (1)\n"
        "  --now TIME         the local time at the start (2026-03-01T14:00:00)\n",
        app::Options::kHelp);
}

int Run(app::Arguments arguments) {
    // Answered before the assets are looked for, so the help needs neither them nor a tool's name.
    if (arguments.TakeFlag("--help")) {
        PrintHelp();
        return 0;
    }
    app::ExpectPackedAssets();
    // Takes the options that the tools share before the tool's name, so that `soak --seed 5 --jobs
    // 2` leaves only `--jobs 2` for Soak.
    const SessionOptions options = SessionOptions::Take(arguments);
    const std::string name = arguments.TakeWord("a tool");
    const Tool* tool = std::ranges::find(kTools, name, &Tool::name);
    // The search gives the end of the table for an unknown name, which must not be dereferenced.
    if (tool == std::end(kTools)) throw app::StartUpError("unknown tool '" + name + "'; see --help");
    return tool->run(options, arguments);
}

}  // namespace
}  // namespace wick::playtest

int main(int argc, char** argv) {
    try {
        return wick::playtest::Run({argc, argv});
    } catch (const std::exception& error) {
        // soak and kill return 1 for a bad result, so 2 tells of a run that an exception ended,
        // such as one with a mistyped option.
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 2;
    }
}
