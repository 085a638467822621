/*
 * Searches, makes, empties, copies and deletes folders. Both public searches go through one
 * recursive walk that differs just in the kind of entry it collects, and DeleteFilesUnreadFor
 * builds on the file search. Links are kept apart from folders: the walk does not enter them, and
 * both forms of DeleteDirectory remove the link itself. Failures are logged, and reach the caller
 * where the method has a result to carry them.
 */
#include <fnmatch.h>

#include <cerrno>
#include <chrono>

#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

namespace fs = std::filesystem;

void Search(const fs::path& folder, const std::string& wildcards, SearchOption option, FileKind kind, int depth,
            std::vector<std::string>& found) {
    const auto entries = ListFolder(folder);
    // A folder that cannot be listed is passed over, so the result may be partial without the
    // caller being told.
    if (!entries) return;
    for (const FolderEntry& entry : *entries) {
        // fnmatch gives 0 for a match. FNM_NOESCAPE makes a backslash an ordinary character, so it
        // cannot switch off a wildcard.
        if (entry.kind == kind && fnmatch(wildcards.c_str(), entry.name.c_str(), FNM_NOESCAPE) == 0) {
            found.push_back((folder / entry.name).string());
        }
        // Never into a link: what it leads to is not the game's.
        if (entry.kind == FileKind::Folder && option == SearchOption::AllDirectories && depth < kDeepestFolder &&
            found.size() < kMostEntries) {
            Search(folder / entry.name, wildcards, option, kind, depth + 1, found);
        }
    }
}

Util::Paths Search(const std::string& folder, const std::string& pattern, SearchOption option, FileKind kind) {
    // None means that the folder is missing or the pattern empty; a search that ran and matched
    // nothing gives an empty list.
    if (!Util::IsDirectoryExist(folder) || pattern.empty()) return std::nullopt;
    // “[[]” is a set holding just “[”, so “a[1]*” becomes “a[[]1]*” and matches the name “a[1]x”
    // literally.
    const std::string wildcards = ReplaceAll(pattern, "[", "[[]");  // only "*" and "?" are special
    std::vector<std::string> found;
    Search(folder, wildcards, option, kind, 0, found);
    return found;
}

}  // namespace

bool Util::IsDirectoryExist(const std::string& path) {
    return FactsOf(path).kind == FileKind::Folder;
}

void Util::CreateDirectory(const std::string& filePath) {
    // Takes the path of a file and makes the folder above it: “/data/a/b.txt” gives “/data/a”. To
    // make the folder itself, end the path with a slash.
    const fs::path folder = fs::path(filePath).parent_path();
    // A bare file name has no parent, so there is nothing to make.
    if (folder.empty() || IsDirectoryExist(folder)) return;
    const FileStatus made = MakeFolders(folder);
    if (made) Logs::Log("Created Directory, filePath: {}", filePath);
    if (!made) Logs::Log("Could not create the folder of {}: {}", filePath, made.Cause());
}

bool Util::DeleteDirectory(const std::string& folder, bool recursive) {
    const FileFacts facts = FactsOf(folder);
    // Starts as a failure, so a path that is neither a link nor a folder falls through both
    // branches and is reported as not deleted.
    FileStatus deleted(ENOTDIR);
    if (facts.kind == FileKind::Link) {
        deleted = RemoveFile(folder);  // the link goes, and what it leads to stays
    } else if (facts.kind == FileKind::Folder) {
        FileStatus listed;
        // The recursive form needs no listing, because the content does not matter to it.
        const auto entries = recursive ? std::nullopt : ListFolder(folder, &listed);
        if (recursive) {
            deleted = RemoveFolder(folder);
        } else {
            // Only an empty folder goes, and one that cannot be listed is not known to be empty.
            deleted = !entries ? listed : !entries->empty() ? FileStatus(ENOTEMPTY) : RemoveFolder(folder);
        }
    }
    if (deleted) {
        Logs::Log("Deleted Directory {} Successfully", folder);
    } else {
        Logs::Log("Problem in Deleting Directory {}: {}", folder, deleted.Cause());
    }
    return static_cast<bool>(deleted);
}

// A link in the folder's own place is no folder of the game's: it goes as itself, and what it leads to stays.
void Util::DeleteDirectory(const std::string& folder) {
    const bool isLink = FactsOf(folder).kind == FileKind::Link;
    if (const FileStatus deleted = isLink ? RemoveFile(folder) : RemoveFolder(folder, Removal::FilesOnly);
        !deleted && !deleted.IsMissing()) {
        Log::Warning("Could not empty {}: {}", folder, deleted.Cause());
    }
}

bool Util::DeleteFolderContent(const std::string& folder) {
    const FileStatus emptied = RemoveFolder(folder, Removal::Contents);
    if (!emptied) Log::Warning("Could not empty {}: {}", folder, emptied.Cause());
    return static_cast<bool>(emptied);
}

void Util::CopyDirectory(const fs::path& source, const fs::path& target, bool copySubDirs,
                         const std::string& ignoredEnding) {
    const FileStatus copied = CopyFolder(source, target, {.subfolders = copySubDirs, .ignoredEnding = ignoredEnding});
    // Nothing is returned, so an incomplete copy shows up in the log alone.
    if (!copied) Log::Warning("Could not copy all of {}: {}", source.string(), copied.Cause());
}

Util::Paths Util::SearchDirectoriesAtPath(const std::string& folder, const std::string& pattern, SearchOption option) {
    return Search(folder, pattern, option, FileKind::Folder);
}

Util::Paths Util::SearchFileAtPath(const std::string& folder, const std::string& pattern, SearchOption option) {
    return Search(folder, pattern, option, FileKind::Plain);
}

void Util::DeleteFilesUnreadFor(const std::string& folder, std::int64_t milliseconds) {
    using namespace std::chrono;
    // Files in subfolders are left alone, however old they are.
    const auto files = SearchFileAtPath(folder, "*", SearchOption::TopDirectoryOnly);
    if (!files) return;
    for (const std::string& file : *files) {
        const FileFacts facts = FactsOf(file);
        // Looked at again because the file may have gone or been replaced since the listing.
        if (facts.kind != FileKind::Plain) continue;
        // The file system stamps by the system's clock, whatever clock the game runs on.
        const auto unread = system_clock::now() - system_clock::from_time_t(facts.lastRead);
        // The unit is written in full because the parameter of the same name hides it. With 60,000
        // a file last read 61 seconds ago goes, and one at exactly 60,000 ms stays.
        if (duration_cast<std::chrono::milliseconds>(unread).count() > milliseconds) DeleteFile(file);
    }
}

}  // namespace wick::plugins
