/*
 * Checks on a real disk that settings, plain files and assets survive restarts, damage, full
 * disks, planted links and kills. Settings go from memory to a writer thread, which puts them in
 * prefs.json with a spare beside it; SaveAndWait waits for that writer, and SoonStores polls the
 * file where a test wants to see it work unasked. The function given to Restart runs between two
 * runs, so it can change the files without the engine saving over them. What the next run then
 * reads, journals and notes as lost is compared with what was stored. Tests that lower a process
 * limit or a file's permissions put them back before going on.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <list>
#include <thread>

#include "support/engine/planted_files.h"
#include "support/engine/test_engine.h"

namespace wick {
namespace {

namespace fs = std::filesystem;
using test::TestEngine;

int StoredCoins(const fs::path& folder) {
    // Reads the file itself rather than asking Prefs, so memory cannot stand in for the disk. A
    // file that is missing, does not parse or holds no number gives -1.
    const auto stored = JsonValue::TryParse(ReadFile(folder / "prefs.json").value_or(""));
    return stored && (*stored)["int"]["coins"].IsNumber() ? (*stored)["int"]["coins"].AsInt() : -1;
}

std::vector<std::string> TemporariesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Only the last extension counts, so a name ending in ".tmp.keep" is not listed, nor is
        // anything in a folder below.
        if (entry.path().extension() == ".tmp") names.push_back(entry.path().filename().string());
    }
    return names;
}

/// The writer has a thread of its own, which no frame waits for.
bool SoonStores(const fs::path& folder, int coins) {
    // Waits for at most 3000 times 0.01, or 30 seconds. The file is read once more afterwards to
    // give the answer.
    for (int tries = 0; tries < 3000 && StoredCoins(folder) != coins; ++tries) Threads::Sleep({}, 0.01);
    return StoredCoins(folder) == coins;
}

TEST(Prefs, KeepEachKindAcrossARestart) {
    TestEngine engine;
    Prefs::SetString("coins", "was a text");
    // A name holds one kind at a time: setting the number removes the text, which is why asking
    // for a text below gives the default.
    Prefs::SetInt("coins", 1500);
    Prefs::SetFloat("age", 30);
    Prefs::SetString("name", "O'Neil \"Ace\"\n");
    engine.Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 1500);
    EXPECT_EQ(Prefs::GetString("coins", "none"), "none");
    EXPECT_EQ(Prefs::GetFloat("age"), 30);
    EXPECT_EQ(Prefs::GetString("name"), "O'Neil \"Ace\"\n");
}

TEST(Prefs, ReachTheDiskUnaskedAndAreNotRewrittenWithoutAChange) {
    TestEngine engine;
    Prefs::SetInt("coins", 7);
    engine.StepSeconds(1);
    ASSERT_TRUE(SoonStores(engine.DataFolder(), 7));

    // With the file gone, a save that wrote anything would bring it back. Setting the same value
    // is no change, so it stays missing.
    fs::remove(engine.DataFolder() / "prefs.json");
    Prefs::SetInt("coins", 7);
    Prefs::SaveAndWait();
    EXPECT_EQ(StoredCoins(engine.DataFolder()), -1);
}

// A copy that missed one of these would answer with a value the settings no longer hold.
TEST(Prefs, ACopyOfOneSettingAnswersAsTheSettingsDoAfterEveryKindOfChange) {
    TestEngine engine;
    PrefsInt coins("coins");
    const struct {
        const char* change;
        std::function<void()> make;
        int expected;
    } steps[] = {
        {"none yet", [] {}, -1},
        {"set", [] { Prefs::SetInt("coins", 5); }, 5},
        {"another key set", [] { Prefs::SetInt("gems", 9); }, 5},
        {"set through the copy", [&] { coins.Set(6); }, 6},
        {"set as another kind", [] { Prefs::SetString("coins", "many"); }, -1},
        {"set through the copy over another kind", [&] { coins.Set(7); }, 7},
        {"deleted", [] { Prefs::DeleteKey("coins"); }, -1},
        {"set again", [] { Prefs::SetInt("coins", 8); }, 8},
        {"all deleted", [] { Prefs::DeleteAll(); }, -1},
        {"set before a restart", [] { Prefs::SetInt("coins", 3); }, 3},
        {"restarted", [&] { engine.Restart(); }, 3},
        {"changed in the file between runs",
         [&] {
             // Written while no engine runs, so that the copy has to give up the 3 it knew from
             // the run before.
             engine.Restart(
                 [&] { ASSERT_TRUE(WriteFileSafely(engine.DataFolder() / "prefs.json", R"({"int": {"coins": 4}})")); });
         },
         4},
    };
    for (const auto& [change, make, expected] : steps) {
        SCOPED_TRACE(change);
        make();
        EXPECT_EQ(coins.Get(-1), expected);
        EXPECT_EQ(coins.Get(-1), Prefs::GetInt("coins", -1));
    }
}

// The store is hashed, and its order must not reach the file: the same settings always make the same file.
TEST(Prefs, AreWrittenInTheOrderOfTheirNamesWhateverOrderTheyWereSetIn) {
    TestEngine engine;
    // Capitals, digits and shared beginnings are mixed on purpose of the comparison by bytes:
    // "Ball1" comes before "ball10", and "ball10" before "ball7".
    const std::vector<std::string> names = {"wickets", "TotalRuns", "coins", "Bat2", "ball7", "ball10", "Ball1"};
    for (const std::string& name : names) Prefs::SetInt(name, 1);
    Prefs::SetFloat("age", 30);
    Prefs::SaveAndWait();

    const JsonValue stored = JsonValue::Parse(ReadFile(engine.DataFolder() / "prefs.json").value_or("{}"));
    std::vector<std::string> written;
    for (const auto& [name, value] : stored["int"].AsObject()) written.push_back(name);
    std::vector<std::string> sorted = names;
    std::ranges::sort(sorted);
    EXPECT_EQ(written, sorted);
    EXPECT_EQ(Prefs::ToJson(), stored);
}

TEST(Prefs, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    TestEngine engine;
    Prefs::SetInt("coins", 900);
    // One is empty, one is cut short, and one parses but holds a text where a number belongs; all
    // three count as damage.
    const std::string damages[] = {"", R"({"int": {"coins": 9)", R"({"int": {"coins": "many"}})"};
    for (const std::string& damage : damages) {
        engine.Restart([&] { ASSERT_TRUE(WriteFileSafely(engine.DataFolder() / "prefs.json", damage)); });
        EXPECT_EQ(Prefs::GetInt("coins"), 900);
        EXPECT_TRUE(test::Journalled("log", "is damaged"));
    }
    // Damaged files are kept under numbered names, so the second does not replace the first.
    EXPECT_EQ(ReadFile(engine.DataFolder() / "prefs.json.damaged2"), damages[1]);
}

// What a sync conflict, a cleaning tool or a restore cut short leaves: a file that holds less than any start writes.
TEST(Prefs, AnEmptiedFileBesideAGoodSpareGoesOnFromTheSpare) {
    TestEngine engine;
    Prefs::SetInt("coins", 1600);
    Prefs::SaveAndWait();
    const fs::path file = engine.DataFolder() / "prefs.json";
    for (const char* emptied : {"{}", R"({"int": {}, "float": {}, "string": {}})"}) {
        SCOPED_TRACE(emptied);
        engine.Restart([&] { ASSERT_TRUE(WriteFileSafely(file, emptied)); });
        // The fallback of 1500 differs from the stored 1600, so a start afresh cannot pass for a
        // recovery.
        EXPECT_EQ(Prefs::GetInt("coins", 1500), 1600);
        EXPECT_TRUE(test::Journalled("log", "Going on from the last good copy"));
        Prefs::SaveAndWait();
        EXPECT_EQ(StoredCoins(engine.DataFolder()), 1600);
    }
}

// A restore by another user leaves files that this one cannot read for now: nothing may be set aside or saved over
// them, and once they can be read again the game goes on from them.
TEST(Prefs, AFileThatCannotBeReadForNowIsLeftAndNeverSavedOver) {
    TestEngine engine;
    Prefs::SetInt("coins", 1600);
    Prefs::SaveAndWait();
    const fs::path file = engine.DataFolder() / "prefs.json", spare = file.string() + ".bak";
    const std::string kept = *ReadFile(file);
    const struct {
        const char* unreadable;
        std::vector<fs::path> files;
        // With both files out of reach the fallback of 1500 is returned; with only the main file
        // locked the spare still gives 1600.
        int coins;  // in the run that cannot read them
    } cases[] = {{"both", {file, spare}, 1500}, {"the file", {file}, 1600}};
    for (const auto& [unreadable, files, coins] : cases) {
        SCOPED_TRACE(unreadable);
        {
            // Lives only for this block, within which the locked files cannot be read.
            const test::ObeyingFileModes obeying;
            engine.Restart([&] {
                for (const fs::path& locked : files) fs::permissions(locked, fs::perms::none);
                // Empties the record of earlier runs, so the one notice counted below belongs to
                // this run.
                DamagedFiles::Take();
            });
            EXPECT_EQ(Prefs::GetInt("coins", 1500), coins);
            // This change must never reach the disk, however often a save falls due: the progress
            // in the locked files counts for more.
            Prefs::SetInt("coins", 10);
            engine.StepSeconds(2);
            Prefs::SaveAndWait();
            const auto notices = DamagedFiles::TakeNotices();
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0].loss, Loss::ProgressOutOfReach);
            EXPECT_EQ(notices[0].cause, "permission denied");
        }
        // Both must still lie under their own names, since a file set aside would have been moved.
        // They are then made readable again for the next run.
        for (const fs::path& locked : {file, spare}) {
            EXPECT_TRUE(fs::exists(locked));
            fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
        }
        EXPECT_EQ(ReadFile(file), kept);
        engine.Restart();
        EXPECT_EQ(Prefs::GetInt("coins"), 1600);
        EXPECT_TRUE(DamagedFiles::Take().empty());
    }
}

TEST(Prefs, ASaveThatFailsSaysWhy) {
    TestEngine engine;
    const fs::path spare = engine.DataFolder() / "prefs.json.bak";
    // A folder where the spare belongs makes the write of the spare fail.
    engine.Restart([&] {
        fs::remove(spare);
        fs::create_directory(spare);
    });
    Prefs::SetInt("coins", 10);
    Prefs::SaveAndWait();
    EXPECT_TRUE(test::Journalled("log", "a folder lies in its place"));
}

TEST(Prefs, AFullDiskLosesNothingAndIsCaughtUpWithLater) {
    TestEngine engine;
    Prefs::SetInt("coins", 100);
    Prefs::SaveAndWait();

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to 10 bytes. The hard limit stays as it was, because a process
    // without privileges may raise the soft one again only up to it.
    const rlimit full{10, roomy.rlim_max};
    // Going over the limit raises this signal, which would end the process by default; when it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("coins", 200);
    Prefs::SaveAndWait();
    // Read while the limit still holds, since the writer may store the 200 as soon as it is
    // lifted.
    const int whileFull = StoredCoins(engine.DataFolder());
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_EQ(whileFull, 100);
    EXPECT_TRUE(test::Journalled("log", "Cannot save"));
    // Nothing asks for another save here, so the writer has to try again by itself.
    EXPECT_TRUE(SoonStores(engine.DataFolder(), 200));
}

// What a kill would leave in the file: the settings handed to the writer are there only once it has put them in place.
TEST(Prefs, SayWhichChangesTheFileSurelyHolds) {
    TestEngine engine;
    Prefs::SetInt("coins", 100);
    // A change passes through three counts: made, handed to the writer, and in the file. Here it
    // has been made but not yet handed over.
    EXPECT_TRUE(Prefs::HasChangesToHand());
    Prefs::SaveAndWait();
    EXPECT_FALSE(Prefs::HasChangesToHand());
    EXPECT_EQ(Prefs::ChangesHanded(), Prefs::Changes());
    EXPECT_EQ(Prefs::ChangesInFile(), Prefs::Changes());

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{10, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const uint64_t before = Prefs::ChangesInFile();
    Prefs::SetInt("coins", 200);
    Prefs::SaveAndWait();
    const uint64_t whileFull = Prefs::ChangesInFile();
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_EQ(whileFull, before);
    // The full disk holds up only the last count. The change was handed over, so nothing is left
    // to hand, though the file does not have it.
    EXPECT_EQ(Prefs::ChangesHanded(), Prefs::Changes());
    EXPECT_TRUE(SoonStores(engine.DataFolder(), 200));
    // The new value can be seen in the file a moment before the writer has counted it, so the
    // count gets a wait of its own.
    for (int tries = 0; tries < 3000 && Prefs::ChangesInFile() != Prefs::Changes(); ++tries) Threads::Sleep({}, 0.01);
    EXPECT_EQ(Prefs::ChangesInFile(), Prefs::Changes());
}

// A link planted where the game writes must never lead the write to its target, which here stands for a file
// elsewhere on the disk.
TEST(Files, ASafeWriteNeverFollowsALinkNorChangesTheModeOfItsTarget) {
    const TemporaryFolder folder;
    const fs::path elsewhere = folder.Path() / "elsewhere.txt";
    const fs::path file = folder.Path() / "data/store.bin";
    const struct {
        const char* planted;
        // A link in the file's own place would mislead a write that opens it; one at the fixed
        // temporary name would mislead a write that prepares its bytes there.
        fs::path at;
    } cases[] = {{"at the file", file}, {"at the old temporary name", file.string() + ".tmp"}};
    for (const auto& [planted, at] : cases) {
        SCOPED_TRACE(planted);
        ASSERT_TRUE(WriteFileSafely(elsewhere, "not the game's"));
        fs::permissions(
            elsewhere, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
        fs::create_directories(file.parent_path());
        fs::create_symlink(elsewhere, at);

        ASSERT_TRUE(WriteFileSafely(file, "the game's"));
        EXPECT_EQ(ReadFile(elsewhere), "not the game's");
        EXPECT_EQ((fs::status(elsewhere).permissions() & fs::perms::all),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
        // The link itself gives way to a plain file, which only its owner may read or write.
        EXPECT_FALSE(fs::is_symlink(file));
        EXPECT_EQ(ReadFile(file), "the game's");
        EXPECT_EQ((fs::status(file).permissions() & fs::perms::all), fs::perms::owner_read | fs::perms::owner_write);
        // Clears the folder with the planted link for the next case. Removing a link leaves its
        // target alone.
        fs::remove_all(file.parent_path());
    }
}

TEST(Files, AFileAndItsCopyAreBothWrittenAndALinkAtTheCopyIsReplaced) {
    const TemporaryFolder folder;
    const fs::path elsewhere = folder.Path() / "elsewhere.txt";
    const fs::path file = folder.Path() / "data/store.bin";
    ASSERT_TRUE(WriteFileSafely(elsewhere, "not the game's"));
    fs::create_directories(file.parent_path());
    fs::create_symlink(elsewhere, file.string() + ".bak");

    // The copy is given by a bare name and is put in the same folder as the file.
    const FilePairWritten wrote = WriteFileAndCopySafely(file, "store.bin.bak", "the game's");
    EXPECT_TRUE(wrote.file);
    EXPECT_TRUE(wrote.copy);
    EXPECT_EQ(ReadFile(file), "the game's");
    EXPECT_FALSE(fs::is_symlink(file.string() + ".bak"));
    EXPECT_EQ(ReadFile(file.string() + ".bak"), "the game's");
    EXPECT_EQ(ReadFile(elsewhere), "not the game's");
    // A copy's name that would reach another folder is refused, and the file is in place all the same.
    EXPECT_FALSE(WriteFileAndCopySafely(file, "../store.bin.bak", "again").copy);
    EXPECT_EQ(ReadFile(file), "again");
    EXPECT_FALSE(fs::exists(folder.Path() / "store.bin.bak"));
}

TEST(Files, AnAppendNeverFollowsALink) {
    const TemporaryFolder folder;
    const fs::path elsewhere = folder.Path() / "elsewhere.txt", log = folder.Path() / "log.txt";
    ASSERT_TRUE(AppendToFile(log, "one\n"));
    ASSERT_TRUE(AppendToFile(log, "two\n"));
    EXPECT_EQ(ReadFile(log), "one\ntwo\n");

    fs::remove(log);
    ASSERT_TRUE(WriteFileSafely(elsewhere, "not the game's"));
    fs::create_symlink(elsewhere, log);
    // A whole write can replace a link, but an append has to keep what is there, so it refuses
    // instead.
    EXPECT_FALSE(AppendToFile(log, "three\n"));
    EXPECT_EQ(ReadFile(elsewhere), "not the game's");
}

TEST(Prefs, ALostFileIsRebuiltFromItsSpareWhichAFreshStartNeverOverwrites) {
    TestEngine engine;
    Prefs::SetInt("coins", 1600);
    Prefs::SaveAndWait();
    const fs::path file = engine.DataFolder() / "prefs.json";
    const struct {
        const char* loss;
        std::function<void()> make;
    } losses[] = {
        {"deleted", [&] { fs::remove(file); }},
        {"a dangling link",
         [&] {
             fs::remove(file);
             // To a check that follows links this name does not exist, and yet something lies
             // there that the rebuilt file has to replace.
             fs::create_symlink(engine.DataFolder() / "gone.json", file);
         }},
    };
    for (const auto& [loss, make] : losses) {
        SCOPED_TRACE(loss);
        engine.Restart(make);
        EXPECT_EQ(Prefs::GetInt("coins", 1500), 1600);
        // Time enough for the ordinary saves to run as well. The spare checked below would have
        // lost its 1600 if this run had started from nothing and saved.
        engine.StepSeconds(2);
        Prefs::SaveAndWait();
        EXPECT_EQ(StoredCoins(engine.DataFolder()), 1600);
        EXPECT_FALSE(fs::is_symlink(file));
        const auto spare = JsonValue::TryParse(ReadFile(engine.DataFolder() / "prefs.json.bak").value_or(""));
        ASSERT_TRUE(spare);
        EXPECT_EQ((*spare)["int"]["coins"].AsInt(), 1600);
        EXPECT_TRUE(DamagedFiles::Take().empty());
    }
}

TEST(Prefs, OnlyAStartAfreshIsNotedAsALossAndOnlyOnce) {
    TestEngine engine;
    Prefs::SetInt("coins", 1600);
    Prefs::SaveAndWait();
    const fs::path file = engine.DataFolder() / "prefs.json", spare = file.string() + ".bak";
    const struct {
        const char* damage;
        std::function<void()> make;
        std::vector<Loss> noted;
    } cases[] = {
        {"none", [] {}, {}},
        {"the file damaged", [&] { ASSERT_TRUE(WriteFileSafely(file, "{")); }, {}},
        {"both damaged",
         [&] { ASSERT_TRUE(WriteFileSafely(file, "{") && WriteFileSafely(spare, "[")); },
         {Loss::Progress}},
        {"both gone, as at a first start",
         [&] {
             fs::remove(file);
             fs::remove(spare);
         },
         {}},
    };
    for (const auto& [damage, make, noted] : cases) {
        SCOPED_TRACE(damage);
        engine.Restart(make);
        EXPECT_EQ(DamagedFiles::Take(), noted);
        // Taking the record empties it, so a loss is told only once.
        EXPECT_TRUE(DamagedFiles::Take().empty());
        Prefs::SaveAndWait();
    }
}

// A pipe or a folder can lie where a file is looked for; a read of it must never wait for a writer.
TEST(Files, OnlyAPlainFileIsReadAndItIsNeverWaitedFor) {
    const TemporaryFolder folder;
    const fs::path pipe = folder.Path() / "pipe", inner = folder.Path() / "folder";
    // Opening a pipe for reading normally waits until someone opens it for writing, and here
    // nobody would.
    const test::PlantedPipe planted(pipe);
    fs::create_directory(inner);
    for (const fs::path& path : {pipe, inner}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ReadFile(path), std::nullopt);
    }
    EXPECT_FALSE(planted.WasWaitedOn());
}

TEST(Files, AFilePastItsBoundIsNotReadAtAll) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "file";
    const std::string bytes(100'000, 'x');
    ASSERT_TRUE(WriteFileSafely(file, bytes));
    const struct {
        size_t largest;
        std::optional<std::string> read;
    } cases[] = {{bytes.size() + 1, bytes}, {bytes.size(), bytes}, {bytes.size() - 1, std::nullopt}, {0, std::nullopt}};
    for (const auto& [largest, read] : cases) {
        SCOPED_TRACE(largest);
        EXPECT_EQ(ReadFile(file, largest), read);
    }
}

// Whatever lies in the progress file's place, the game goes on at once from the spare, or afresh when the spare is
// no better.
TEST(Prefs, APipeAFolderOrAHugeFileInTheFilesPlaceIsDamageAndNeverWaitedFor) {
    TestEngine engine;
    const fs::path file = engine.DataFolder() / "prefs.json", spare = file.string() + ".bak";
    // The ledger text alone is as long as the bound, so the whole is past it. It is otherwise well
    // formed, and reading it would show as 9000 coins.
    const std::string huge =
        R"({"int": {"coins": 9000}, "string": {"ledger": ")" + std::string(kLargestStore, 'x') + "\"}}";
    // A list builds its pipes in place and never moves them, and they stay planted until the check
    // at the end.
    std::list<test::PlantedPipe> pipes;
    const struct {
        const char* planted;
        std::function<void(const fs::path&)> plant;
    } cases[] = {
        {"a pipe", [&](const fs::path& at) { pipes.emplace_back(at); }},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
        {"a file past the bound", [&](const fs::path& at) { ASSERT_TRUE(WriteFileSafely(at, huge)); }},
    };
    for (const auto& [planted, plant] : cases) {
        SCOPED_TRACE(planted);
        // The round before ended with a start afresh, so the coins have to be set again before
        // there is a good spare.
        Prefs::SetInt("coins", 1600);
        Prefs::SaveAndWait();
        engine.Restart([&] {
            fs::remove(file);
            plant(file);
        });
        EXPECT_EQ(Prefs::GetInt("coins"), 1600);
        EXPECT_TRUE(DamagedFiles::Take().empty());
        Prefs::SaveAndWait();
        EXPECT_EQ(StoredCoins(engine.DataFolder()), 1600);

        // With the same thing planted in both places nothing is left to go on from, so the
        // fallback is returned and one loss is noted.
        engine.Restart([&] {
            for (const fs::path& copy : {file, spare}) {
                fs::remove(copy);
                plant(copy);
            }
        });
        EXPECT_EQ(Prefs::GetInt("coins", 1500), 1500);
        EXPECT_EQ(DamagedFiles::Take(), std::vector{Loss::Progress});
    }
    for (const test::PlantedPipe& pipe : pipes) EXPECT_FALSE(pipe.WasWaitedOn());
}

// Only a plain file of the very name that a write gives its temporary, and whose writer is gone, is taken away.
TEST(Prefs, OpeningTheStoreClearsOnlyTheTemporariesThatWritesCutShortLeft) {
    TestEngine engine;
    const pid_t gone = test::EndedProcess();
    // The names follow one pattern: the store or its spare, the writer's process number, a count,
    // then ".tmp".
    const std::string stale[] = {
        fmt::format("prefs.json.{}.3.tmp", gone), fmt::format("prefs.json.bak.{}.4.tmp", gone),
        fmt::format("prefs.json.{}.999999.tmp", getpid()),  // an earlier process of the same number
    };
    // These names miss the pattern in one part, such as a missing or doubled field or another
    // store's name, or they belong to a writer that is still alive.
    const std::string kept[] = {
        "prefs.json.tmp",
        fmt::format("prefs.json.{}.tmp", gone),
        fmt::format("prefs.json.{}.3.tmp.keep", gone),
        fmt::format("prefs.json.{}.3.tmpx", gone),
        fmt::format("prefs.json.{}.x.tmp", gone),
        fmt::format("prefs.json.{}..3.tmp", gone),
        fmt::format("prefs.jsonx.{}.3.tmp", gone),
        fmt::format("other.json.{}.3.tmp", gone),
        fmt::format("prefs.json.{}.3.tmp", getppid()),  // its writer is running
    };
    const fs::path elsewhere = engine.DataFolder() / "elsewhere.txt";
    // Both names fit the pattern and their writer is gone, but a link and a folder are not plain
    // files.
    const std::string link = fmt::format("prefs.json.{}.5.tmp", gone),
                      folder = fmt::format("prefs.json.{}.6.tmp", gone);
    engine.Restart([&] {
        for (const auto& name : stale) ASSERT_TRUE(WriteFileSafely(engine.DataFolder() / name, "cut short"));
        for (const auto& name : kept) ASSERT_TRUE(WriteFileSafely(engine.DataFolder() / name, "not ours"));
        ASSERT_TRUE(WriteFileSafely(elsewhere, "not the game's"));
        fs::create_symlink(elsewhere, engine.DataFolder() / link);
        fs::create_directory(engine.DataFolder() / folder);
    });
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(engine.DataFolder() / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(ReadFile(engine.DataFolder() / name), "not ours") << name;
    EXPECT_TRUE(fs::is_symlink(engine.DataFolder() / link));
    EXPECT_EQ(ReadFile(elsewhere), "not the game's");
    EXPECT_TRUE(fs::is_directory(engine.DataFolder() / folder));
}

// A store opened while the same process writes beside it must not take the write's temporary for a stale one.
TEST(Files, ATemporaryBeingWrittenIsNeverTakenForStale) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "store.bin";
    std::atomic<bool> writing = true;
    std::jthread opener([&] {
        while (writing) RemoveStaleTemporaries(file);
    });
    int failed = 0;
    // Failures are counted, not asserted: an early return would leave the flag raised, and the
    // thread's destructor would wait for ever for its loop to end. A temporary taken away in
    // mid-write shows here as a failed write.
    for (int write = 0; write < 300; ++write) failed += WriteFileSafely(file, std::string(50'000, 'x')) ? 0 : 1;
    writing = false;
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(TemporariesIn(folder.Path()).empty());
}

[[noreturn]] void EarnForEver(const fs::path& folder) {
    // The loop never ends, so the forked child cannot run on into the rest of the test. It saves
    // after each pass, which raises the coins by one.
    for (Engine engine({.dataFolder = folder});; Prefs::SaveAndWait()) {
        Prefs::SetInt("coins", Prefs::GetInt("coins") + 1);
        // The ledger ends in the number of coins, so a file mixing two saves would give itself
        // away. Its 20,000 characters of padding make a write take longer.
        Prefs::SetString("ledger", std::string(20'000, 'x') + ToText(Prefs::GetInt("coins")));
    }
}

TEST(Prefs, SurviveBeingKilledWhileWriting) {
    const TemporaryFolder folder;
    RandomSource random;
    for (int round = 0, before = 0; round < 25; ++round) {
        // The parent has no engine at this point, because the one below ends with its round. Only
        // the thread that forks lives on in the child, so the child builds an engine with a writer
        // of its own.
        const pid_t child = fork();
        if (child == 0) EarnForEver(folder.Path());
        // Waits up to 30 seconds for the child to store more than the last round did, so that
        // there is progress to lose.
        for (int tries = 0; tries < 30'000 && StoredCoins(folder.Path()) <= before; ++tries) Threads::Sleep({}, 0.001);
        // A random pause of up to 10 milliseconds lets the kill fall at a different point of a
        // write from round to round.
        Threads::Sleep({}, random.Range(0.0f, 0.01f));
        kill(child, SIGKILL);
        // A killed child keeps its process number until it is waited for. The wait frees it before
        // the store opens and judges whether the writer of a leftover temporary is gone.
        waitpid(child, nullptr, 0);

        const Engine engine({.dataFolder = folder.Path()});
        ASSERT_GT(Prefs::GetInt("coins"), before);
        before = Prefs::GetInt("coins");
        ASSERT_EQ(Prefs::GetString("ledger").substr(20'000), ToText(before));
        // Not even a kill may leave a half-written file in place, so no round should need to set
        // one aside.
        ASSERT_FALSE(fs::exists(folder.Path() / "prefs.json.damaged"));
        ASSERT_EQ(TemporariesIn(folder.Path()), std::vector<std::string>());  // the killed writes' are cleared away
    }
}

TEST(Assets, AreFoundWithoutExtensionAndNeverOutsideTheirRoot) {
    TestEngine engine;
    for (const char* file : {"pack/flags/b.png", "pack/flags/a.png", "pack/flagstaff.txt", "secret.txt"}) {
        // The files hold their own paths as contents, so a read shows which file was found.
        ASSERT_TRUE(WriteFileSafely(engine.DataFolder() / file, file));
    }
    Assets::SetRoot(engine.DataFolder() / "pack");

    EXPECT_EQ(Assets::Read("flags/a"), "pack/flags/a.png");
    // The list is sorted although b was written first, and "flagstaff" is left out: the name given
    // is a folder, not the beginning of a name.
    EXPECT_EQ(Assets::List("flags"), (std::vector<std::string>{"flags/a", "flags/b"}));
    EXPECT_TRUE(Assets::ReadStreaming("flagstaff.txt"));
    EXPECT_FALSE(Assets::Read("../secret"));
    // The path starts inside the root and climbs out of it only halfway through, so looking at its
    // beginning is not enough.
    EXPECT_FALSE(Assets::ReadStreaming("flags/../../secret.txt"));
    // Joining an absolute path to the root with the filesystem library would drop the root
    // altogether, so such a path has to be refused too.
    EXPECT_FALSE(Assets::ReadStreaming((engine.DataFolder() / "secret.txt").string()));
}

}  // namespace
}  // namespace wick
