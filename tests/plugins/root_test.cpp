#include <atomic>
#include <future>
#include <list>
#include <set>
#include <thread>

#include "device/device.h"
#include "plugins/prefs/plugins_cloud_pref.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/root/off_frame.h"
#include "plugins/root/project_manager.h"
#include "plugins/root/vk_main_thread_helper.h"
#include "plugins/root/vk_plugins_manager.h"
#include "support/engine/planted_files.h"
#include "support/test_library.h"

namespace wick::test {
namespace {

using namespace plugins;
namespace fs = std::filesystem;

class Root : public Library {
protected:
    void LeaveTestersFile(const std::string& json) {
        ASSERT_TRUE(WriteFileSafely(engine.DataFolder() / "external/VKPluginsConfig.txt", json));
    }
    Util::Paths FilesIn(const std::string& folder) const {
        return Util::SearchFileAtPath(PluginFolder() / folder, "*.txt", SearchOption::TopDirectoryOnly);
    }
};

TEST_F(Root, ANewVersionWipesWhatTheOldOneDownloadedAndTheSameVersionNothing) {
    ServeDataFiles({{"Extra.txt", "downloaded"}});
    Start({{"version", "1.0"}});
    PluginsCloudPref::SetStringInCloud("7_isVisited", "yes");
    VKPlayerPref::SetString("VK_PRICING_DATA_VERSION", "4");

    Start({{"version", "1.0"}, {"reachable", "false"}});
    EXPECT_EQ(PluginsManager::GetFileData("Extra.txt"), "downloaded\n");
    EXPECT_EQ(PluginsCloudPref::GetStringFromCloud("7_isVisited"), "yes");

    Start({{"version", "1.1"}, {"reachable", "false"}});
    EXPECT_FALSE(fs::exists(PluginFolder() / "CDN_Files"));
    EXPECT_EQ(PluginsCloudPref::GetStringFromCloud("7_isVisited"), "");
    EXPECT_EQ(VKPlayerPref::GetString("VK_PRICING_DATA_VERSION"), "0.0.0");
    EXPECT_EQ(GameVariableAPI::GetLocalGameVariablesVersion(), 0);
}

TEST_F(Root, TheTestersFileSwitchesLogsOnMovesAddressesAndTakesABackup) {
    Start();
    EXPECT_FALSE(FilesIn("LogFiles"));

    LeaveTestersFile(
        R"({"debugFlags": ["VKPluginsLogs", "vkpluginsdatabackup"], "stagingInboxSystemUrl": "http://staging.invalid"})");
    Start();
    Logs::Log("a line for the file");
    Logs::SaveServerResponse("Dump", "older");
    engine.StepSeconds(2);
    Logs::SaveServerResponse("Dump", "newer");

    const std::string log = *ReadFile(FilesIn("LogFiles")->at(0));
    EXPECT_TRUE(Contains(log, "VK_Logger: a line for the file\n"));
    EXPECT_FALSE(Contains(log, CryptoUtil::LibraryPair().key));
    const auto dumps = *Util::SearchFileAtPath(PluginFolder() / "Debug_Data", "Dump*", SearchOption::AllDirectories);
    ASSERT_EQ(dumps.size(), 1U);
    EXPECT_EQ(ReadFile(dumps[0]), "newer");
    EXPECT_EQ(ProjectManager::Current().inboxSystemUrl, "http://staging.invalid");
    EXPECT_EQ(ProjectManager::Current().leaderboardUrl, server.Url("/"));
    EXPECT_TRUE(fs::exists(engine.DataFolder() / "external/VKPluginsBackupData/CSharpData/VKPlayerPref.bin"));
}

// A tester's file holds a few flags and addresses. One far larger is no tester's, and reading it whole, parsing it and
// logging it would hold the start for seconds: it is ignored, and said so once, however often it is read.
TEST_F(Root, ATestersFilePastItsBoundIsIgnoredAndNoneIsLoggedWhole) {
    const std::string padding(20'000, 'p');
    const auto file = [&](std::size_t size) {
        const std::string start = R"({"debugFlags": ["vkpluginslogs"], "stagingAbPluginUrl": ")";
        return start + padding.substr(0, size - start.size() - 2) + "\"}";
    };
    const struct {
        const char* file;
        std::string text;
        fs::path at;
        bool logsOn;
    } cases[] = {
        {"within the bound", file(12'000), "VKPluginsConfig.txt", true},
        {"past the bound", file(VKPluginsManager::kLargestTestersFile + 1), "VKPluginsConfig.txt", false},
        {"past the bound, on external storage", file(VKPluginsManager::kLargestTestersFile + 1),
         "external/VKPluginsConfig.txt", false},
    };
    for (const auto& [kind, text, at, logsOn] : cases) {
        SCOPED_TRACE(kind);
        fs::remove(engine.DataFolder() / "VKPluginsConfig.txt");
        fs::remove(engine.DataFolder() / "external/VKPluginsConfig.txt");
        ASSERT_TRUE(WriteFileSafely(engine.DataFolder() / at, text));
        Start();
        VKPluginsManager::InitializeUtilClasses();  // as the game does, again and again
        engine.Step(3);
        EXPECT_EQ(Logs::DebugLogEnabled(), logsOn);
        const std::string journal = JsonValue(Journal::Take()).Dump();
        EXPECT_FALSE(Contains(journal, padding.substr(0, 1000)));
        int told = 0;
        for (auto found = journal.find("so it is ignored"); found != std::string::npos;
             found = journal.find("so it is ignored", found + 1)) {
            ++told;
        }
        EXPECT_EQ(told, logsOn ? 0 : 1);
    }
}

// Files of the player's outside the data folder, to which links planted in it lead. No start may remove, change or add
// to any of them, nor read one into the data folder, nor take one for a file of the game's.
class Elsewhere {
public:
    static constexpr const char* kPlayers = "the player's";

    Elsewhere() {
        for (const char* name : {"secret", "inner/deep", "Extra.txt", "1/picture.png"}) {
            EXPECT_TRUE(WriteFileSafely(folder.Path() / name, kPlayers));
        }
    }
    std::set<std::string> Files() const {
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            const std::string bytes = entry.is_regular_file() ? ReadFile(entry.path()).value_or("?") : "";
            files.insert(fs::relative(entry.path(), folder.Path()).string() + "=" + bytes);
        }
        return files;
    }
    const fs::path& Path() const { return folder.Path(); }

private:
    TemporaryFolder folder;
};

// Any file in the folder, never through a link, that holds what one of the player's does.
bool HoldsAPlayersFile(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.symlink_status().type() == fs::file_type::regular && ReadFile(entry.path()) == Elsewhere::kPlayers) {
            return true;
        }
    }
    return false;
}

// A tester's backup empties a folder and copies others, a new version empties the library's folders, the data files
// and the log are written: wherever a link is planted, each of them acts on the link as itself, and on nothing it
// leads to.
TEST_F(Root, NoStartDeletesCopiesOrWritesThroughALinkPlantedInTheDataFolder) {
    constexpr const char* kBackup = R"({"debugFlags": ["vkpluginsdatabackup"]})";
    constexpr const char* kLogs = R"({"debugFlags": ["vkpluginslogs"]})";
    const fs::path data = engine.DataFolder(), library = PluginFolder();
    const auto isFolder = [](const fs::path& path) {
        return fs::symlink_status(path).type() == fs::file_type::directory;
    };
    const auto logsIn = [isFolder](const fs::path& folder) {
        return isFolder(folder) &&
               !Util::SearchFileAtPath(folder.string(), "Log_*", SearchOption::TopDirectoryOnly)->empty();
    };
    const struct {
        const char* link;
        fs::path at, to;  // in the data folder, and in the player's
        const char* testersFile;
        const char* version;           // the last start's is "1.0"
        std::function<bool()> goesOn;  // what the start still does
    } cases[] = {
        {"the backup's folder", "external/VKPluginsBackupData", "", kBackup, "1.0",
         [&] {
             return isFolder(data / "external/VKPluginsBackupData/CSharpData") &&
                    fs::exists(data / "external/VKPluginsBackupData/CSharpData/VKPlayerPref.bin");
         }},
        {"external storage", "external", "", kBackup, "1.0", [] { return true; }},
        {"a file of the library's", "fennicgames/Secret.txt", "secret", kBackup, "1.0",
         [&] { return fs::exists(data / "external/VKPluginsBackupData/CSharpData/VKPlayerPref.bin"); }},
        {"a folder of the library's", "fennicgames/Inner", "", kBackup, "1.0",
         [&] { return fs::exists(data / "external/VKPluginsBackupData/CSharpData/VKPlayerPref.bin"); }},
        {"the data files' folder", "fennicgames/CDN_Files", "", nullptr, "1.0", [] { return true; }},
        {"the data files' folder, at a new version", "fennicgames/CDN_Files", "", nullptr, "1.1",
         [&] { return isFolder(library / "CDN_Files") && PluginsManager::GetFileData("Extra.txt") == "downloaded\n"; }},
        {"the news pictures' folder, at a new version", "fennicgames/News_Feeds_Images", "", nullptr, "1.1",
         [&] { return !fs::is_symlink(library / "News_Feeds_Images"); }},
        {"the log folder", "fennicgames/LogFiles", "", kLogs, "1.0", [] { return true; }},
        {"the log folder, at a new version", "fennicgames/LogFiles", "", kLogs, "1.1",
         [&] { return logsIn(library / "LogFiles"); }},
    };
    ServeDataFiles({{"Extra.txt", "downloaded"}});
    for (const auto& [link, at, to, testersFile, version, goesOn] : cases) {
        SCOPED_TRACE(link);
        const Elsewhere elsewhere;
        const std::set<std::string> before = elsewhere.Files();
        Start({{"version", "1.0"}});
        fs::remove_all(data / at);
        fs::create_directories((data / at).parent_path());
        fs::create_symlink(elsewhere.Path() / to, data / at);
        if (testersFile) ASSERT_TRUE(WriteFileSafely(data / "VKPluginsConfig.txt", testersFile));

        Start({{"version", version}});
        Logs::Log("a line for the file");
        Settle();
        EXPECT_EQ(elsewhere.Files(), before);
        EXPECT_FALSE(HoldsAPlayersFile(data));
        EXPECT_FALSE(Contains(PluginsManager::GetFileData("Extra.txt").value_or(""), Elsewhere::kPlayers));
        EXPECT_TRUE(goesOn());

        if (fs::is_symlink(data / at)) fs::remove(data / at);
        fs::remove(data / "VKPluginsConfig.txt");
        fs::remove_all(data / "external/VKPluginsBackupData");
    }
}

// The library's folders may hold many megabytes, which the frames must not wait for.
TEST_F(Root, TheTestersBackupIsCopiedBesideTheFrames) {
    LeaveTestersFile(R"({"debugFlags": ["vkpluginsdatabackup"]})");
    Start();
    const fs::path copied = engine.DataFolder() / "external/VKPluginsBackupData/CSharpData/VKPlayerPref.bin";
    ASSERT_TRUE(fs::exists(copied));
    fs::remove(copied);

    std::atomic<bool> held = true;  // the worker beside the frames, busy with something else
    OffFrame::Start<bool>([&held] {
        for (int waited = 0; held && waited < 3000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return true;
    });
    VKPluginsManager::InitializeUtilClasses();
    engine.Step();
    EXPECT_FALSE(fs::exists(copied));
    held = false;
    Settle();
    EXPECT_TRUE(fs::exists(copied));
    EXPECT_TRUE(Journalled("log", "Plugins Backup End, Backup Copied in path: "));
}

TEST_F(Root, ThePushTokenReachesNoLogOrCopyOfOneInTheClear) {
    constexpr const char* kToken = "push-token-5e81c0";
    LeaveTestersFile(R"({"debugFlags": ["vkpluginslogs", "vkpluginsdatabackup"]})");
    for (int run = 0; run < 2; ++run) {  // the second copies the first one's log files to external storage
        Start({{"pushToken", kToken}});
        VKPluginsManager::RegisterVKPushNotification();
        engine.StepSeconds(2);
    }

    const std::string journal = JsonValue(Journal::Take()).Dump();
    EXPECT_TRUE(Contains(journal, "Registration Succeed : ***"));
    EXPECT_FALSE(Contains(journal, kToken));
    const auto logs = *Util::SearchFileAtPath(engine.DataFolder().string(), "Log_*", SearchOption::AllDirectories);
    ASSERT_GE(logs.size(), 3U);
    for (const auto& log : logs) {
        SCOPED_TRACE(log);
        EXPECT_TRUE(Contains(*ReadFile(log), "Registration Succeed"));
        EXPECT_FALSE(Contains(*ReadFile(log), kToken));
    }
}

TEST_F(Root, TheTestersFileCountsFromTheMomentStorageIsAllowed) {
    LeaveTestersFile(R"({"debugFlags": ["vkpluginslogs"]})");
    Start({{"storagePermission", "false"}});
    EXPECT_FALSE(Logs::DebugLogEnabled());
    DeviceSettings::Set("storagePermission", "true");
    VKPluginsManager::InitializeUtilClasses();
    EXPECT_TRUE(Logs::DebugLogEnabled());
}

TEST_F(Root, ALogFileThatCannotBeWrittenDoesNotFeedOnItsOwnFailures) {
    Start();
    ASSERT_TRUE(WriteFileSafely(PluginFolder() / "LogFiles", "a file where the folder should be"));
    Logs::SetDebugLogEnabled(true);
    Logs::Log("one line");
    engine.Step(3);
    EXPECT_TRUE(Journalled("log", "VK_Logger: one line"));
    engine.Step(3);
    EXPECT_FALSE(Journalled("log", ""));
}

// A pipe in the log's place, which nothing reads, would hold the start for ever. The log is given up at once, with one
// warning however many lines follow, and the start goes on. A first start would clear the log's folder, so this is
// the next: its log is named for the second that it starts in, or the one after.
TEST_F(Root, APipeInTheLogsPlaceIsGivenUpAtOnceWithOneWarning) {
    Start();
    fs::create_directories(PluginFolder() / "LogFiles");
    std::list<PlantedPipe> pipes;
    for (const double late : {0, 1}) {
        pipes.emplace_back(PluginFolder() /
                           Clock::LocalNow().AddSeconds(late).Format("LogFiles/Log_%A_%-H_%-M_%-S.txt"));
    }
    Start({{"developmentBuild", "true"}});
    ASSERT_TRUE(Logs::DebugLogEnabled());
    for (int line = 0; line < 100; ++line) Logs::Log("a line for the file");
    engine.Step(3);

    for (const PlantedPipe& pipe : pipes) EXPECT_FALSE(pipe.WasWaitedOn());
    EXPECT_EQ(FilesIn("LogFiles"), std::vector<std::string>{});
    const std::string journal = JsonValue(Journal::Take()).Dump();
    EXPECT_TRUE(Contains(journal, "VK_Logger: a line for the file"));
    EXPECT_TRUE(Contains(journal, ".txt: it is not a plain file"));
    EXPECT_EQ(journal.find("Could not write to"), journal.rfind("Could not write to"));
}

TEST_F(Root, QueuedActionsRunInOrderOnTheMainThreadPastOneThatFails) {
    Start();
    std::string ran;
    std::jthread([&] {
        VKMainThreadHelper::ExecuteActionOnMainThread([&] { ran += Threads::IsMainThread() ? "a" : "?"; });
        VKMainThreadHelper::ExecuteActionOnMainThread([] { throw std::runtime_error("on purpose"); });
        VKMainThreadHelper::ExecuteActionOnMainThread([&] {
            ran += "b";
            VKMainThreadHelper::ExecuteActionOnMainThread([&] { ran += "c"; });
        });
    }).join();
    engine.Step();
    EXPECT_EQ(ran, "ab");
    EXPECT_EQ(engine.TakeFaults(), 1);
    engine.Step();
    EXPECT_EQ(ran, "abc");
}

// Under a virtual clock a frame waits in true time for work beside the frames, so it must wait only while the work is
// under way: every start has such pieces, and each would otherwise cost a whole frame of true time. And however
// quickly the worker runs, the outcome is taken on the next frame, so that a run repeats.
TEST_F(Root, WorkBesideTheFramesHoldsThemOnlyWhileUnderWayAndIsTakenOnTheNextFrame) {
    std::promise<void> release;
    auto piece = OffFrame::Start<int>([released = release.get_future().share()] {
        released.wait();
        return 7;
    });
    EXPECT_FALSE(OutsideWait::AwaitAnswers(std::chrono::milliseconds(20)));

    release.set_value();
    EXPECT_TRUE(OutsideWait::AwaitAnswers(std::chrono::seconds(10)));
    EXPECT_TRUE(OutsideWait::Any());
    EXPECT_FALSE(piece.Finished().condition());

    engine.Step();
    EXPECT_TRUE(piece.Finished().condition());
    EXPECT_EQ(piece.Outcome(), 7);
    EXPECT_FALSE(OutsideWait::Any());
}

TEST_F(Root, EveryPlatformTheDeviceCanClaimStartsTheLibrary) {
    const std::pair<const char*, Plateform> cases[] = {
        {"Android", Plateform::Android},
        {"Desktop", Plateform::Android},
        {"Tizen", Plateform::TIZEN},
        {"TvOs", Plateform::TVOS_IOS},
    };
    for (const auto& [platform, expected] : cases) {
        SCOPED_TRACE(platform);
        Start({{"platform", platform}});
        EXPECT_EQ(DeviceInfoManager::GetPlatform(), expected);
        EXPECT_TRUE(PluginsManager::hasInitilized());
        EXPECT_EQ(engine.TakeFaults(), 0);
    }
}

TEST_F(Root, TheVariablesAnswerEvenWhenAskedBeforeTheLibraryHasStarted) {
    device::Install();
    bool answered = false;
    GameBalancingPlugin::Initialize(
        "English", false, [&] { answered = true; }, false);
    EXPECT_TRUE(answered);
    EXPECT_EQ(GameVariableAPI::GetVariableValue("VK_IMAGE_DAYS_DIFF_TO_DELETE", "15"), "15");
}

TEST_F(Root, TheDevicesIdIsMadeOnceAndALongOneIsCut) {
    Start();
    const MaybeText id = DeviceInfoManager::GetDeviceUniqueIdentifier();
    Start();
    Random::Seed(99);
    EXPECT_EQ(DeviceInfoManager::GetDeviceUniqueIdentifier(), id);

    for (const auto& [length, expected] : {std::pair{60U, 60U}, {61U, 59U}}) {
        DeviceInfoAndroid provider;
        DeviceInfoManager::Initialize(provider);
        Bridge::Register("plugins.utilities.DeviceUtility", "getAndroidId",
                         [length = length](const JsonValue&) { return std::string(length, 'x'); });
        EXPECT_EQ(DeviceInfoManager::GetDeviceUniqueIdentifier()->size(), expected);
        DeviceInfoManager::Initialize(DeviceInfoAndroid::Initialize());
    }
}

}  // namespace
}  // namespace wick::test
