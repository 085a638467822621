/*
 * Finds the game's files by path without extension. The first lookup scans the root folder into a
 * sorted index, which Find and List then read, so files added later are not seen until SetRoot
 * drops the index. Streaming files bypass it and are looked up on disk at each call.
 */
#include "engine/storage/assets.h"

#include <map>
#include <set>

#include "engine/base/per_run.h"
#include "engine/storage/files.h"

namespace wick {
namespace fs = std::filesystem;
namespace {

/// For each path without its extension, the extensions it comes in.
using Index = std::map<std::string, std::set<std::string>, std::less<>>;

fs::path DefaultRoot() {
    const fs::path beside = ProgramFolder() / "assets";
    return fs::exists(beside) ? beside : ProgramFolder().parent_path() / "share/wickmere/assets";
}

// "ui/a.png" is filed as "ui/a" with ".png"; only the last extension is cut. A root that does not
// exist gives an empty index instead of an exception.
Index Scan(const fs::path& root) {
    Index index;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, missing)) {
        if (!entry.is_regular_file()) continue;
        index[entry.path().lexically_relative(root).replace_extension()].insert(entry.path().extension());
    }
    return index;
}

struct Pack {
    fs::path root = DefaultRoot();
    std::mutex mutex;
    std::optional<Index> index;

    const Index& Contents() {
        const std::lock_guard lock(mutex);
        if (!index) index = Scan(root);
        return *index;
    }
};

}  // namespace

fs::path Assets::Root() {
    return PerRun<Pack>().root;
}

void Assets::SetRoot(fs::path folder) {
    PerRun<Pack>().root = std::move(folder);
    PerRun<Pack>().index.reset();
}

std::optional<fs::path> Assets::Find(std::string_view path, std::string_view extension) {
    const Index& index = PerRun<Pack>().Contents();
    const auto entry = index.find(path);
    if (entry == index.end()) return std::nullopt;
    // The set is sorted, so of ".jpg" and ".png" the first is taken if none is named.
    const auto chosen = extension.empty() ? entry->second.begin() : entry->second.find(std::string(extension));
    if (chosen == entry->second.end()) return std::nullopt;
    return Root() / (entry->first + *chosen);
}

std::optional<std::string> Assets::Read(std::string_view path, std::string_view extension) {
    const std::optional<fs::path> file = Find(path, extension);
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps "ui" from matching "ui2/a". An empty folder name gets none, and so lists
    // everything.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    const Index& index = PerRun<Pack>().Contents();
    std::vector<std::string> paths;
    // Paths with one prefix lie together in the sorted index, so the walk ends at the first
    // without it.
    for (auto entry = index.lower_bound(prefix); entry != index.end() && entry->first.starts_with(prefix); ++entry) {
        paths.push_back(entry->first);
    }
    return paths;
}

std::optional<fs::path> Assets::FindStreaming(std::string_view path) {
    std::error_code unreadable;
    // This path is not matched against the index, so it is checked before the disk is touched.
    // With an error code, a failed look-up counts as not found.
    if (!StaysInsideFolder(path) || !fs::is_regular_file(Root() / path, unreadable)) return std::nullopt;
    return Root() / path;
}

std::optional<std::string> Assets::ReadStreaming(std::string_view path) {
    const std::optional<fs::path> file = FindStreaming(path);
    return file ? ReadFile(*file) : std::nullopt;
}

}  // namespace wick
