#include <gtest/gtest.h>

#include "app/folders.h"
#include "app/shell.h"
#include "support/engine/planted_files.h"
#include "support/engine/test_engine.h"

namespace wick::test {
namespace {

TEST(CommandLine, WhatCannotStartSaysWhyInOneLine) {
    const TemporaryFolder folder;
    const app::DataFolderLock firstCopy(folder.Path() / "taken");
    const std::string dataDir = "--data-dir " + folder.Path().string();
    const struct {
        std::string options, says;
    } cases[] = {
        {"--colour", "unknown option '--colour'"},
        {"--size 1280", "--size takes"},
        {"--size", "--size needs a value"},
        {"--set loud", "--set takes NAME=VALUE"},
        {"--data-dir /dev/null/saves", "cannot write to the data folder"},
        {dataDir + "/taken", "already running"},
        {dataDir + "/free", "no display"},
    };
    for (const auto& [options, says] : cases) {
        const Outcome outcome =
            RunShell("env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=/ ./wickmere " + options + " 2>&1");
        EXPECT_EQ(outcome.status, 1) << options;
        EXPECT_TRUE(Contains(outcome.output, says)) << outcome.output;
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

TEST(CommandLine, ACopyOfAProgramWithoutItsAssetsSaysSoAndStops) {
    const TemporaryFolder folder;
    const struct {
        std::string program, options;
        int status;
    } cases[] = {{"wickmere", "", 1}, {"playtest", "soak", 2}, {"playtest", "drive", 2}};
    for (const auto& [program, options, status] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", program, options));
        std::filesystem::copy_file(ProgramFolder() / program, folder.Path() / program,
                                   std::filesystem::copy_options::overwrite_existing);
        const Outcome outcome =
            RunShell(fmt::format("timeout 60 '{}' {} 2>&1 </dev/null", (folder.Path() / program).string(), options));
        EXPECT_EQ(outcome.status, status);
        EXPECT_TRUE(Contains(outcome.output, "assets are missing")) << outcome.output;
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

TEST(CommandLine, DeviceSettingsMayBeAnyPlainValueAndADamagedFileGivesNone) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "settings.json";
    ASSERT_TRUE(WriteFileSafely(file, R"({"reachable": false, "memoryMb": 512, "gpu": "mali-t628"})"));
    EXPECT_EQ(app::ReadDeviceSettings(file),
              (std::map<std::string, std::string>{{"reachable", "false"}, {"memoryMb", "512"}, {"gpu", "mali-t628"}}));
    ASSERT_TRUE(WriteFileSafely(file, R"({"reachable": )"));
    EXPECT_EQ(app::ReadDeviceSettings(file), std::nullopt);
}

// Whatever lies in the settings file's place, the game starts at once with the usual settings.
TEST(CommandLine, DeviceSettingsThatAreNoPlainFileOrAHugeOneAreDamagedAndNeverWaitedFor) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "settings.json";
    const std::string huge = R"({"gpu": ")" + std::string(kLargestStore, 'x') + "\"}";
    std::optional<PlantedPipe> pipe;
    const struct {
        const char* planted;
        std::function<void()> plant;
    } cases[] = {
        {"a pipe", [&] { pipe.emplace(file); }},
        {"a folder", [&] { std::filesystem::create_directory(file); }},
        {"a file past the bound", [&] { ASSERT_TRUE(WriteFileSafely(file, huge)); }},
    };
    for (const auto& [planted, plant] : cases) {
        SCOPED_TRACE(planted);
        std::filesystem::remove_all(file);
        plant();
        EXPECT_EQ(app::ReadDeviceSettings(file), std::nullopt);
        EXPECT_FALSE(pipe && pipe->WasWaitedOn());
    }
}

// What the notice of damaged files reads, once the game has started: those given on the command line stay above.
TEST(CommandLine, DeviceSettingsLieBeneathThoseGivenAndADamagedFileIsNotedForThePlayer) {
    TestEngine engine({{"gpu", "given"}});
    const auto file = engine.DataFolder() / "config/settings.json";
    const struct {
        const char* file;
        std::optional<std::string> text;
        const char* language;
        std::vector<Loss> noted;
    } cases[] = {
        {"good", R"({"gpu": "mali", "language": "French"})", "French", {}},
        {"missing", std::nullopt, "", {}},
        {"damaged", R"({"gpu": "mali", "language": )", "", {Loss::Settings}},
    };
    for (const auto& [kind, text, language, noted] : cases) {
        SCOPED_TRACE(kind);
        engine.Restart([&] {
            std::filesystem::remove(file);
            if (text) ASSERT_TRUE(WriteFileSafely(file, *text));
        });
        app::ApplyDeviceSettings(file);
        EXPECT_EQ(DeviceSettings::Get("gpu"), "given");
        EXPECT_EQ(DeviceSettings::Get("language"), language);
        EXPECT_EQ(DamagedFiles::Take(), noted);
    }
}

// The settings may hold keys, so they are kept from other eyes; but a link in their place is not the game's to change,
// and neither is its target, which here stands for a file elsewhere on the disk. A hard link makes the settings one
// name of a file that has others: that file may be any other of the player's, of the same owner.
TEST(CommandLine, DeviceSettingsAreKeptToTheirOwnerWithoutChangingAnythingThroughALink) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "settings.json", elsewhere = folder.Path() / "elsewhere.json";
    constexpr fs::perms kShared =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };

    ASSERT_TRUE(WriteFileSafely(file, R"({"gpu": "mali"})"));
    fs::permissions(file, kShared);
    EXPECT_EQ(app::ReadDeviceSettings(file), (std::map<std::string, std::string>{{"gpu", "mali"}}));
    EXPECT_EQ(mode(file), fs::perms::owner_read | fs::perms::owner_write);

    fs::remove(file);
    ASSERT_TRUE(WriteFileSafely(elsewhere, R"({"gpu": "adreno"})"));
    fs::permissions(elsewhere, kShared);
    const struct {
        const char* link;
        std::function<void()> plant;
    } links[] = {
        {"a link", [&] { fs::create_symlink(elsewhere, file); }},
        {"a hard link", [&] { fs::create_hard_link(elsewhere, file); }},
    };
    for (const auto& [link, plant] : links) {
        SCOPED_TRACE(link);
        fs::remove(file);
        plant();
        EXPECT_EQ(app::ReadDeviceSettings(file), (std::map<std::string, std::string>{{"gpu", "adreno"}}));
        EXPECT_EQ(mode(elsewhere), kShared);
        EXPECT_EQ(ReadFile(elsewhere), R"({"gpu": "adreno"})");
    }
}

// With debug logs on, by the device setting or by a tester's file, the first line of a start goes to a log named for
// its time, which is known in advance. A pipe planted at that name, which nothing reads, holds no start: the game
// reaches its first screen, and says once that it could not write the log. A first start would clear the log's folder,
// so the pipe waits for the next.
TEST(Drive, APipeAtTheDebugLogsNameHoldsNoStart) {
    namespace fs = std::filesystem;
    const struct {
        const char* on;
        const char* options;
        const char* testersFile;
    } cases[] = {
        {"by the device setting", "--set developmentBuild=true", nullptr},
        {"by a tester's file", "", R"({"debugFlags": ["vkpluginslogs"]})"},
    };
    for (const auto& [on, options, testersFile] : cases) {
        SCOPED_TRACE(on);
        const TemporaryFolder folder;
        const auto start = [&](const char* more) {
            return RunShell(
                fmt::format("printf 'until menu LEGAL_AGREEMENT\\n' | timeout 120 ./playtest drive --data-dir '{}' "
                            "--now 2026-03-01T14:00:00 --set reachable=false {} 2>'{}'",
                            folder.Path().string(), more, (folder.Path() / "errors.txt").string()));
        };
        ASSERT_EQ(start("").status, 0);
        const fs::path log = folder.Path() / "fennicgames/LogFiles/Log_Sunday_14_0_0.txt";
        fs::create_directories(log.parent_path());
        const PlantedPipe pipe(log);
        if (testersFile) ASSERT_TRUE(WriteFileSafely(folder.Path() / "VKPluginsConfig.txt", testersFile));

        const Outcome outcome = start(options);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_FALSE(JsonValue::Parse(outcome.output)["error"].IsString()) << outcome.output;
        EXPECT_FALSE(pipe.WasWaitedOn());
        const std::string errors = ReadFile(folder.Path() / "errors.txt").value_or("");
        EXPECT_EQ(std::ranges::count_if(Split(errors, '\n'),
                                        [](const std::string& line) { return Contains(line, "Could not write to"); }),
                  1);
        EXPECT_TRUE(Contains(errors, "Log_Sunday_14_0_0.txt: it is not a plain file")) << errors;
    }
}

TEST(Drive, OneSeedAndInputGiveOneRunAndBadCommandsOnlyAnError) {
    const std::string script =
        "printf 'until menu LEGAL_AGREEMENT\\ndance\\ntap 1\\ndown 640 400\\nmove 500 400\\nup 500 400\\nback\\n"
        "suspend\\nresume\\nstep 40\\nui\\nprefs\\n' | ./playtest drive --seed 7 --set reachable=false 2>/dev/null";
    const Outcome first = RunShell(script);
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(RunShell(script).output, first.output);

    const std::vector<std::string> answers = Split(first.output, '\n');
    ASSERT_EQ(answers.size(), 13u);
    for (int line = 0; line < 12; ++line) {
        EXPECT_EQ(JsonValue::Parse(answers[line])["error"].IsString(), line == 1 || line == 2) << answers[line];
    }
}

}  // namespace
}  // namespace wick::test
