/*
 * Plants links, a pipe and a second hard link on disk and checks what the storage calls do when
 * they meet them. Each case of the first test acts on a fresh PlantedFolder and compares the
 * victim's files before and after. The other tests cover a game folder that is itself a link,
 * files that are not plain, and the causes that FileStatus gives. The game folder set by
 * SetGameFolder outlives the call, so the tests that set it clear it again at the end.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <set>

#include "engine/storage/places.h"
#include "support/engine/planted_files.h"
#include "support/engine/test_engine.h"

namespace wick {
namespace {

namespace fs = std::filesystem;

// A game folder, and beside it a victim that stands for the player's other files: links to it are planted in the game
// folder, and no call may read it into the game folder, write it, or remove any of it.
class PlantedFolder {
public:
    PlantedFolder() {
        fs::create_directories(game);
        fs::create_directories(victim / "inner");
        EXPECT_TRUE(WriteFileSafely(victim / "secret", "private"));
        EXPECT_TRUE(WriteFileSafely(victim / "inner/deep", "private"));
        SetGameFolder(game);
    }
    // A copy's destructor would clear the game folder while the first object still needed it.
    PlantedFolder(const PlantedFolder&) = delete;
    // Runs before root is destroyed, so the setting is cleared while the folder it names is still
    // held.
    ~PlantedFolder() { SetGameFolder({}); }

    // A link in the game folder to the victim's folder, as a hostile hand would plant it.
    fs::path LinkedFolder() const {
        // Works once for each PlantedFolder: a second call would throw, as the link would be there
        // already.
        fs::create_directory_symlink(victim, game / "linked");
        return game / "linked";
    }

    // Gives one entry for each path, with the bytes of plain files, such as "inner=" and
    // "inner/deep=private", so a file added, removed or changed makes the set differ.
    std::set<std::string> VictimFiles() const {
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(victim)) {
            const std::string bytes = entry.is_regular_file() ? *ReadFile(entry.path()) : "";
            files.insert(fs::relative(entry.path(), victim).string() + "=" + bytes);
        }
        return files;
    }

    // root comes first because game and victim are built from its path, and members are
    // initialised in the order they are declared.
    const TemporaryFolder root;
    const fs::path game = root.Path() / "data", victim = root.Path() / "victim";
};

TEST(DataFolder, NoCallFollowsALinkPlantedAtAnyStepBeneathTheGameFolder) {
    const struct {
        const char* call;
        std::function<bool(const PlantedFolder&)> act;  // whether the call reported success
        bool succeeds;
    } cases[] = {
        {"a write through a linked folder",
         [](const auto& at) { return static_cast<bool>(WriteFileSafely(at.LinkedFolder() / "secret", "the game's")); },
         false},
        {"a write two folders below a link",
         [](const auto& at) {
             // inner is a real folder, so a check of the direct parent alone would find no link;
             // the link is one step higher.
             return static_cast<bool>(WriteFileSafely(at.LinkedFolder() / "inner/new", "the game's"));
         },
         false},
        {"an append through a linked folder",
         [](const auto& at) { return static_cast<bool>(AppendToFile(at.LinkedFolder() / "secret", "the game's")); },
         false},
        {"an append at a link",
         [](const auto& at) {
             fs::create_symlink(at.victim / "secret", at.game / "log.txt");
             return static_cast<bool>(AppendToFile(at.game / "log.txt", "the game's"));
         },
         false},
        {"folders made through a link",
         [](const auto& at) { return static_cast<bool>(MakeFolders(at.LinkedFolder() / "made")); }, false},
        {"a file removed through a link",
         [](const auto& at) { return static_cast<bool>(RemoveFile(at.LinkedFolder() / "secret")); }, false},
        {"a folder emptied through a link at its place",
         [](const auto& at) { return static_cast<bool>(RemoveFolder(at.LinkedFolder(), Removal::Contents)); }, false},
        {"a folder removed whole that holds links",
         [](const auto& at) {
             fs::create_directories(at.game / "cache/deeper");
             fs::create_directory_symlink(at.victim, at.game / "cache/linked");
             fs::create_symlink(at.victim / "secret", at.game / "cache/deeper/file");
             const bool removed = static_cast<bool>(RemoveFolder(at.game / "cache"));
             // symlink_status looks at the place itself, so a link left behind would count as
             // well, even a broken one.
             return removed && !fs::exists(fs::symlink_status(at.game / "cache"));
         },
         true},
        {"a folder whose own place is a link, removed whole",
         [](const auto& at) {
             fs::create_directory_symlink(at.victim, at.game / "cache");
             // The closing slash matters: the system resolves a link named with one to the folder
             // behind it, yet the removal must take the link and leave the victim.
             const bool removed = static_cast<bool>(RemoveFolder(at.game / "cache/"));
             return removed && !fs::exists(fs::symlink_status(at.game / "cache"));
         },
         true},
        {"a folder copied that holds links",
         [](const auto& at) {
             fs::create_directories(at.game / "library");
             EXPECT_TRUE(WriteFileSafely(at.game / "library/own", "the game's"));
             fs::create_directory_symlink(at.victim, at.game / "library/linked");
             fs::create_symlink(at.victim / "secret", at.game / "library/secret");
             const bool copied = static_cast<bool>(CopyFolder(at.game / "library", at.game / "backup"));
             std::set<std::string> names;
             for (const auto& entry : fs::recursive_directory_iterator(at.game / "backup")) {
                 names.insert(entry.path().filename().string());
             }
             // Links are neither copied nor followed: a followed link would have brought in
             // secret, inner or deep.
             EXPECT_EQ(names, std::set<std::string>{"own"});
             return copied;
         },
         true},
        {"a copy into a linked folder",
         [](const auto& at) {
             fs::create_directories(at.game / "library");
             EXPECT_TRUE(WriteFileSafely(at.game / "library/secret", "the game's"));
             // This time the target is the link. Were it followed, the library's secret would
             // overwrite the victim's file of the same name.
             fs::create_directory_symlink(at.victim, at.game / "backup");
             return static_cast<bool>(CopyFolder(at.game / "library", at.game / "backup"));
         },
         false},
        {"a read through a linked folder",
         [](const auto& at) {
             const FileBytes read = ReadPlainFile(at.LinkedFolder() / "secret", kLargestStore);
             EXPECT_EQ(read.status.Error(), FileStatus::kLink);
             return read.bytes.has_value();
         },
         false},
    };
    for (const auto& [call, act, succeeds] : cases) {
        SCOPED_TRACE(call);
        // Each case needs a fresh folder, since several of them plant the same names.
        const PlantedFolder at;
        const std::set<std::string> before = at.VictimFiles();
        EXPECT_EQ(act(at), succeeds);
        // Checked apart from the reported result, since a call could report failure after it had
        // already changed something.
        EXPECT_EQ(at.VictimFiles(), before);
    }
}

// The player may keep the game's folder elsewhere and leave a link to it where the game looks: that link is theirs.
TEST(DataFolder, AGameFolderThatIsThePlayersLinkIsUsedAsTheFolder) {
    const TemporaryFolder root;
    const fs::path real = root.Path() / "elsewhere", game = root.Path() / "data";
    fs::create_directories(real);
    fs::create_directory_symlink(real, game);
    SetGameFolder(game);
    // The name is built on prefs.json and the number from EndedProcess, so that
    // RemoveStaleTemporaries, given prefs.json, has to find it through the link.
    const std::string stale = fmt::format("prefs.json.{}.1.tmp", test::EndedProcess());
    ASSERT_TRUE(WriteFileSafely(game / stale, "cut short"));

    EXPECT_EQ(FactsOf(game).kind, FileKind::Folder);
    EXPECT_TRUE(MakeFolders(game));
    const auto entries = ListFolder(game);
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->size(), 1U);
    RemoveStaleTemporaries(game / "prefs.json");
    EXPECT_FALSE(fs::exists(real / stale));
    EXPECT_TRUE(fs::is_symlink(game));
    SetGameFolder({});
}

TEST(DataFolder, WhatIsNotAPlainFileOfOneNameIsNeitherReadNorAddedToAndNeverWaitedFor) {
    const TemporaryFolder folder;
    const fs::path pipe = folder.Path() / "pipe", other = folder.Path() / "other", named = folder.Path() / "named";
    // Opening a pipe can block until its other end is opened, so a call that doesn't look first
    // could hang; planted tells at the end whether one waited.
    const test::PlantedPipe planted(pipe);
    ASSERT_TRUE(WriteFileSafely(other, "someone else's"));
    // A hard link is no symbolic link: both names are the same file, and its link count of 2 gives
    // it away. Appending to named would change other.
    ASSERT_EQ(link(other.c_str(), named.c_str()), 0);

    EXPECT_FALSE(AppendToFile(pipe, "line\n"));
    EXPECT_FALSE(ReadPlainFile(pipe, kLargestStore).bytes);
    EXPECT_FALSE(AppendToFile(named, "line\n"));
    EXPECT_EQ(ReadFile(other), "someone else's");
    EXPECT_FALSE(planted.WasWaitedOn());
}

// The cause decides whether a store is damaged, and so set aside, or only out of reach for now, and so left be.
TEST(DataFolder, AFailureSaysWhetherItLiesInWhatIsThereAndInWords) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "file", inner = folder.Path() / "inner";
    // Ten bytes, so a limit of 9 is just too small and 100 is ample.
    ASSERT_TRUE(WriteFileSafely(file, "0123456789"));
    fs::create_directory(inner);
    const struct {
        const char* what;
        std::function<FileStatus()> read;
        bool inThePlace;
        const char* cause;
    } cases[] = {
        {"missing", [&] { return ReadPlainFile(folder.Path() / "gone", 100).status; }, false, "it is missing"},
        {"too large", [&] { return ReadPlainFile(file, 9).status; }, true, "it is larger than it may be"},
        {"a folder", [&] { return ReadPlainFile(inner, 100).status; }, true, "a folder lies in its place"},
        {"a folder in the way of a write", [&] { return WriteFileSafely(inner, "x"); }, true,
         "a folder lies in its place"},
        {"unreadable",
         [&] {
             // This case stands last because the file keeps no permissions afterwards, and the
             // size case above reads the same file.
             fs::permissions(file, fs::perms::none);
             // Root may read a file whatever its mode, so this has to live until the read has
             // returned.
             const test::ObeyingFileModes obeying;
             return ReadPlainFile(file, 100).status;
         },
         false, "permission denied"},
    };
    for (const auto& [what, read, inThePlace, cause] : cases) {
        SCOPED_TRACE(what);
        const FileStatus status = read();
        EXPECT_FALSE(status);
        EXPECT_EQ(status.IsInThePlace(), inThePlace);
        EXPECT_EQ(status.Cause(), cause);
    }
}

}  // namespace
}  // namespace wick
