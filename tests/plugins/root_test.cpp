#include <future>
#include <thread>

#include "device/device.h"
#include "plugins/prefs/plugins_cloud_pref.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/root/off_frame.h"
#include "plugins/root/project_manager.h"
#include "plugins/root/vk_main_thread_helper.h"
#include "plugins/root/vk_plugins_manager.h"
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
