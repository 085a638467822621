/*
 * Sets values through VKPlayerPref, PluginsCloudPref and plain VKPref objects, starts the library
 * again, and checks what comes back or what lies on the disk. The usual sequence is a Start that
 * opens the stores, some sets, and a later Start that must read them from their files. In between,
 * a test may damage, replace, outgrow or close off a file under PluginFolder. DamagedFiles gathers
 * what the player is to be told, and taking it empties it, so the order of the Take calls matters.
 */
#include <sys/resource.h>

#include <csignal>
#include <list>

#include "plugins/prefs/plugins_cloud_pref.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/prefs/vk_pref.h"
#include "plugins/root/plugins_manager.h"
#include "support/engine/planted_files.h"
#include "support/test_library.h"

namespace wick::test {
namespace {

using namespace plugins;
using Stores = Library;

TEST_F(Stores, AValueKeepsItsKindOverARestartAndConvertsOnlyWhereItMay) {
    // The fallback handed to the numeric getters, so a column that holds it says that the value
    // may not be read as that kind. No row stores -7 itself.
    constexpr int kNo = -7;
    // An int is not handed out as a long or a float, nor a long as an int. A float does convert to
    // an int, halves going to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Text that holds a
    // number converts to an int, blanks around it allowed, but not to a long or a float.
    const struct {
        const char* key;
        PrefValue value;
        int asInt;
        std::int64_t asLong;
        float asFloat;
        const char* asText;
    } cases[] = {
        {"int", 5, 5, kNo, kNo, "5"},
        {"long", std::int64_t{1} << 40, kNo, std::int64_t{1} << 40, kNo, "1099511627776"},
        {"half down", 2.5f, 2, kNo, 2.5f, "2.5"},
        {"half up", 3.5f, 4, kNo, 3.5f, "3.5"},
        {"number text", std::string(" 12 "), 12, kNo, kNo, " 12 "},
        {"text", std::string("twelve"), kNo, kNo, kNo, "twelve"},
        {"flag", true, 1, kNo, kNo, "True"},
        {"nothing", {}, kNo, kNo, kNo, "default"},
    };
    Start();
    VKPlayerPref::SetString("long gone", std::string(4000, 'x'));
    for (const auto& row : cases) VKPlayerPref::PutValue(row.key, row.value);
    VKPlayerPref::DeleteKey("long gone");  // a shorter map replaces a longer one

    Start();
    EXPECT_FALSE(VKPlayerPref::HasKey("long gone"));
    for (const auto& row : cases) {
        SCOPED_TRACE(row.key);
        // True for the row without a value as well: its key is present although each getter
        // answers with the fallback.
        EXPECT_TRUE(VKPlayerPref::HasKey(row.key));
        EXPECT_EQ(VKPlayerPref::GetInt(row.key, kNo), row.asInt);
        EXPECT_EQ(VKPlayerPref::GetLong(row.key, kNo), row.asLong);
        EXPECT_EQ(VKPlayerPref::GetFloat(row.key, kNo), row.asFloat);
        EXPECT_EQ(VKPlayerPref::GetString(row.key, "default"), row.asText);
    }
}

TEST_F(Stores, ADamagedFileIsAnEmptyStoreThatWorksAgain) {
    Start();
    const std::string good = EncodePrefs({{"kept", 1}});
    for (const std::string& damaged :
         {good.substr(0, good.size() - 1), "VKP1" + std::string(40, '\xFF'), std::string("?")}) {
        // While no run holds the stores, so that none writes them back over the damage as it ends.
        engine.Restart([&] {
            ASSERT_TRUE(WriteFileSafely(PluginFolder() / "VKPlayerPref.bin", damaged));
            ASSERT_TRUE(WriteFileSafely(PluginFolder() / "VKCloudPref.bin", damaged));
        });
        Start();
        EXPECT_FALSE(VKPlayerPref::HasKey("kept"));
        EXPECT_EQ(PluginsManager::GetVariableValue("FreeCoins"), "100");
        // Two files are damaged but one entry is expected, so the loss is told once for both
        // stores. Taking it also clears the list for the next pass.
        EXPECT_EQ(DamagedFiles::Take(), std::vector{Loss::Records});
        VKPlayerPref::SetInt("kept", 2);
        Start();
        EXPECT_EQ(VKPlayerPref::GetInt("kept"), 2);
    }
}

// The files stand for files elsewhere on the disk, which a link planted in the store's place must never reach.
TEST_F(Stores, ALinkInAStoresPlaceIsReplacedAndItsTargetLeftAlone) {
    Start();
    const std::filesystem::path elsewhere = engine.DataFolder() / "elsewhere.bin";
    for (const char* name : {"VKPlayerPref.bin", "VKCloudPref.bin"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(WriteFileSafely(elsewhere, "not the game's"));
        // create_symlink fails when the name is taken, so the real file has to go first.
        std::filesystem::remove(PluginFolder() / name);
        std::filesystem::create_symlink(elsewhere, PluginFolder() / name);

        VKPlayerPref::SetInt("kept", 3);
        VKPlayerPref::Save();
        PluginsCloudPref::SetStringInCloud("kept", "3");
        EXPECT_EQ(ReadFile(elsewhere), "not the game's");
        EXPECT_FALSE(std::filesystem::is_symlink(PluginFolder() / name));
    }
    Start();
    EXPECT_EQ(VKPlayerPref::GetInt("kept"), 3);
    EXPECT_EQ(PluginsCloudPref::GetStringFromCloud("kept"), "3");
}

TEST_F(Stores, ASaveCutShortLeavesTheOldStoreWhole) {
    Start();
    const std::string before(4000, 'x');
    VKPlayerPref::SetString("long", before);
    VKPlayerPref::Save();
    PluginsCloudPref::SetStringInCloud("long", before);
    // Reads the file itself, since the running store may already hold the new text in memory. A
    // file that cannot be read or lacks the key gives an empty string, which fails the comparison
    // instead of throwing.
    const auto stored = [&](const char* name) {
        const auto map = Util::ReadObjectFromStorage((PluginFolder() / name).string());
        return map && map->contains("long") ? PrefAsText(map->at("long")).value_or("") : "";
    };

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Lowers the soft limit to 1000 bytes and keeps the hard one, because an unprivileged process
    // could not raise a lowered hard limit again.
    const rlimit cramped{1000, roomy.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, so that the store has to deal with the failure.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &cramped);
    VKPlayerPref::SetString("long", std::string(4000, 'y'));
    VKPlayerPref::Save();
    PluginsCloudPref::SetStringInCloud("long", std::string(4000, 'y'));
    // The limit covers every file the process writes, so it goes back before the checks. No ASSERT
    // stands between the two calls, as an early return would leave it in force.
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_EQ(stored("VKPlayerPref.bin"), before);
    EXPECT_EQ(stored("VKCloudPref.bin"), before);
}

// Whatever lies in a store's place, the store opens at once, empty, and the player is told.
TEST_F(Stores, APipeAFolderOrAHugeFileInAStoresPlaceIsADamagedEmptyStoreAtOnce) {
    // A well formed store whose one text already fills the bound, so the encoding around it takes
    // the file past. It holds "kept" too, so that reading it after all would show in HasKey.
    const std::string huge = EncodePrefs({{"kept", 1}, {"ledger", std::string(kLargestStore, 'x')}});
    std::list<PlantedPipe> pipes;
    const struct {
        const char* planted;
        std::function<void(const std::filesystem::path&)> plant;
    } cases[] = {
        {"a pipe", [&](const std::filesystem::path& at) { pipes.emplace_back(at); }},
        {"a folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
        {"a file past the bound", [&](const std::filesystem::path& at) { ASSERT_TRUE(WriteFileSafely(at, huge)); }},
    };
    for (const auto& [planted, plant] : cases) {
        SCOPED_TRACE(planted);
        Start();
        for (const char* name : {"VKPlayerPref.bin", "VKCloudPref.bin"})
            std::filesystem::remove_all(PluginFolder() / name);
        VKPlayerPref::SetInt("kept", 1);
        VKPlayerPref::Save();
        PluginsCloudPref::SetStringInCloud("kept", "1");
        // Drops whatever the start above reported about the previous case's pipe or folder, so
        // that the check below sees this case's report alone.
        DamagedFiles::Take();
        for (const char* name : {"VKPlayerPref.bin", "VKCloudPref.bin"}) {
            std::filesystem::remove(PluginFolder() / name);
            plant(PluginFolder() / name);
        }

        Start();
        EXPECT_FALSE(VKPlayerPref::HasKey("kept"));
        EXPECT_EQ(PluginsCloudPref::GetStringFromCloud("kept"), "");
        EXPECT_EQ(DamagedFiles::Take(), std::vector{Loss::Records});
    }
    // Opening a pipe for reading normally blocks until someone opens it for writing, so a store
    // opened like a common file would hang the start.
    for (const PlantedPipe& pipe : pipes) EXPECT_FALSE(pipe.WasWaitedOn());
}

// A restore by another user leaves stores that this one cannot read for now. Each is left as it is, and nothing is
// saved over it in that run, not even by the wipe that a store which cannot say its version calls for; the player is
// told why, and the next start that can read them goes on from them.
TEST_F(Stores, AStoreThatCannotBeReadForNowIsLeftAndNeverSavedOver) {
    Start();
    VKPlayerPref::SetInt("kept", 1);
    VKPlayerPref::Save();
    PluginsCloudPref::SetStringInCloud("kept", "1");
    const std::filesystem::path files[] = {PluginFolder() / "VKPlayerPref.bin", PluginFolder() / "VKCloudPref.bin"};
    std::vector<std::string> kept;
    for (const auto& file : files) kept.push_back(ReadFile(file).value_or(""));
    const std::filesystem::path downloaded = PluginFolder() / "CDN_Files" / "table.csv";
    ASSERT_TRUE(WriteFileSafely(downloaded, "a,b"));
    {
        const ObeyingFileModes obeying;
        for (const auto& file : files) std::filesystem::permissions(file, std::filesystem::perms::none);
        Start();
        EXPECT_FALSE(PluginsManager::isBuildVersionChanged());
        EXPECT_EQ(ReadFile(downloaded), "a,b");  // kept, as nothing says the version changed
        EXPECT_FALSE(VKPlayerPref::HasKey("kept"));
        EXPECT_EQ(PluginsCloudPref::GetStringFromCloud("kept"), "");
        const auto notices = DamagedFiles::TakeNotices();
        ASSERT_EQ(notices.size(), 1U);
        EXPECT_EQ(notices[0].loss, Loss::RecordsOutOfReach);
        EXPECT_EQ(notices[0].cause, "permission denied");
        // Tries each way to the disk: an explicit Save, the cloud store's set, and three frames
        // for a write that waits for the end of one.
        VKPlayerPref::SetInt("kept", 2);
        VKPlayerPref::Save();
        PluginsCloudPref::SetStringInCloud("kept", "2");
        engine.Step(3);
    }
    for (std::size_t i = 0; i < std::size(files); ++i) {
        SCOPED_TRACE(files[i].filename().string());
        ASSERT_TRUE(std::filesystem::exists(files[i]));
        std::filesystem::permissions(files[i],
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(ReadFile(files[i]), kept[i]);
    }
    Start();
    // A 2 here would mean that the run without access had saved after all.
    EXPECT_EQ(VKPlayerPref::GetInt("kept"), 1);
    EXPECT_EQ(PluginsCloudPref::GetStringFromCloud("kept"), "1");
    EXPECT_TRUE(DamagedFiles::Take().empty());
}

TEST_F(Stores, OpeningAStoreClearsTheTemporariesThatItsWritesCutShortLeft) {
    Start();
    const pid_t gone = EndedProcess();
    const char* names[] = {"VKPlayerPref.bin", "VKCloudPref.bin", "ImageDownloadedCache.json"};
    for (const char* name : names) {
        // With an id of 4711 the first name would be VKPlayerPref.bin.4711.1.tmp, which must go
        // because that process has ended. VKPlayerPref.bin.tmp, on the next line, carries no id
        // and must stay.
        ASSERT_TRUE(WriteFileSafely(PluginFolder() / fmt::format("{}.{}.1.tmp", name, gone), "cut short"));
        ASSERT_TRUE(WriteFileSafely(PluginFolder() / fmt::format("{}.tmp", name), "not ours"));
    }
    Start();
    const VKPref cache(PluginFolder() / "ImageDownloadedCache.json");
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(std::filesystem::exists(PluginFolder() / fmt::format("{}.{}.1.tmp", name, gone)));
        EXPECT_EQ(ReadFile(PluginFolder() / fmt::format("{}.tmp", name)), "not ours");
    }
}

// A start that lists thousands of data files changes a few thousand values of the store in one frame.
TEST_F(Stores, ThePlugInStoreTakesAFramesChangesInOneWriteAfterItAndLosesNoneOfThem) {
    constexpr int kChanges = 3000;
    const struct {
        const char* end;
        std::function<void()> action;
    } ends[] = {
        {"the frame", [&] { engine.Step(1); }},
        {"a pause", [&] { engine.Running().SetPaused(true); }},
        {"the run", [&] { engine.Restart(); }},
    };
    const auto stored = [&] {
        return Util::ReadObjectFromStorage((PluginFolder() / "VKPlayerPref.bin").string()).value_or(PrefDictionary());
    };
    // The round is part of each value, "2:7" for change 7 of round 2, so what an earlier round
    // wrote cannot pass for this one's.
    const auto holdsAll = [&](int round) {
        const PrefDictionary values = stored();
        for (int change = 0; change < kChanges; ++change) {
            const auto value = values.find(fmt::format("digest {}", change));
            if (value == values.end() || value->second != PrefValue(fmt::format("{}:{}", round, change))) return false;
        }
        return true;
    };
    int round = 0;
    for (const auto& [end, action] : ends) {
        SCOPED_TRACE(end);
        Start();
        ++round;
        for (int change = 0; change < kChanges; ++change)
            VKPlayerPref::SetString(fmt::format("digest {}", change), fmt::format("{}:{}", round, change));
        EXPECT_FALSE(stored().contains("digest 0")) << "written while the frame still runs";
        action();
        bool written = false;
        // The write may land after the action has returned, so this looks up to 200 times, 10 ms
        // apart, about two seconds in all. It steps no frame meanwhile: the action alone must have
        // set the write going.
        for (int tries = 0; tries < 200 && !(written = holdsAll(round)); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(written);
        engine.Running().SetPaused(false);
        // The next round expects no digests in the file before its frame ends, so these are
        // deleted and the deletion saved at once.
        VKPlayerPref::DeleteAllKeyIfContains("digest");
        VKPlayerPref::Save();
    }
}

TEST_F(Stores, AJsonStoreGivesItsNumbersBackAsWideOnes) {
    const std::string path = engine.DataFolder() / "store.json";
    VKPref store(path);
    EXPECT_FALSE(std::filesystem::exists(path));
    store.SetInt("five", 5);
    store.SetFloat("half", 2.5f);
    // Removes the key from `store` alone. No write follows, so the file keeps it and `reread`
    // still finds it.
    store.DeleteKeyWithoutSave("five");

    const VKPref reread(path);
    EXPECT_EQ(reread.GetLong("five"), 5);
    // The float comes back as a wider kind, so GetFloat gives its fallback while GetInt still
    // rounds 2.5 to 2. Likewise the int 5 now answers to GetLong, which VKPlayerPref refuses for
    // an int.
    EXPECT_EQ(reread.GetFloat("half", -1), -1);
    EXPECT_EQ(reread.GetInt("half"), 2);
}

TEST_F(Stores, TheNewerSideWinsAMergeAndATieGoesToTheDevice) {
    // The device's stamp is 100. A 200 beats it as a number or as text, an equal 100 does not, and
    // a stamp that is no number leaves the device's value in place.
    const std::pair<PrefValue, const char*> cases[] = {
        {200, "server"}, {std::string("200"), "server"}, {100, "device"}, {std::string("soon"), "device"}};
    for (const auto& [serverStamp, winner] : cases) {
        Start();
        PluginsCloudPref::UpdateLocalSyncTimeInPref("100");
        PluginsCloudPref::SetStringInCloud("both", "device");
        PluginsCloudPref::Instance()->MergerLocalAndCloudPrefData(
            {{{"syncTime", serverStamp}, {"both", std::string("server")}, {"theirs", true}}});
        // A second merge in the same run must not change "both", even with the far newer stamp
        // 999. The Start at the top of the loop lets the next case merge again.
        PluginsCloudPref::Instance()->MergerLocalAndCloudPrefData({{{"syncTime", 999}, {"both", std::string("late")}}});
        EXPECT_EQ(PluginsCloudPref::GetStringFromCloud("both"), winner);
        EXPECT_EQ(PluginsCloudPref::GetStringFromCloud("theirs"), "True");
    }
}

}  // namespace
}  // namespace wick::test
