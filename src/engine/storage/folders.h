#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/file_status.h"
#include "engine/storage/files.h"

// Folders, made, listed, emptied and copied as the files are read and written: never through a link, which is listed,
// removed or left as itself, so that nothing outside the game's folders is reached.
namespace wick {

/// How far the calls below go into a tree: a tree deeper or wider than the game makes is not the game's, and what lies
/// past these bounds is left alone.
inline constexpr int kDeepestFolder = 16;
inline constexpr std::size_t kMostEntries = 100'000;  // in one call, at all depths

/// The folder and those above it that are missing, each for the owner's eyes only.
FileStatus MakeFolders(const std::filesystem::path& folder);

struct FolderEntry {
    std::string name;
    FileKind kind;
};
/// The folder's entries as they are, links among them, in no order. None, with the reason, when it cannot be read.
std::optional<std::vector<FolderEntry>> ListFolder(const std::filesystem::path& folder, FileStatus* status = nullptr);

enum class Removal {
    Whole,      // the folder and all that it holds
    Contents,   // all that it holds
    FilesOnly,  // the files that it holds, at every depth, leaving its folders
};
/// A link inside is removed as itself, and its target left alone. A link in the folder's own place is removed as
/// itself for Whole, and left for the others.
FileStatus RemoveFolder(const std::filesystem::path& folder, Removal removal = Removal::Whole);

struct FolderCopy {
    bool subfolders = true;
    std::string ignoredEnding;  // files whose names end so are left out
    std::size_t largestFile = kLargestStore;
    std::size_t largestTotal = std::size_t{64} << 20;  // bytes; the copy stops there
};
/// Copies the plain files of one folder into another, made as needed; links and anything else are left out. Each file
/// is written safely. The first failure is reported, and the rest still tried.
FileStatus CopyFolder(const std::filesystem::path& source, const std::filesystem::path& target,
                      const FolderCopy& copy = {});

}  // namespace wick
