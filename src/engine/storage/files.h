#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace wick {

/// Bytes. What the game keeps for itself (progress, settings, the plug-in's stores) fills a few kilobytes: a store far
/// past this is damaged, and is not read.
inline constexpr std::size_t kLargestStore = std::size_t{4} << 20;

/// The file's bytes, or none when it cannot be read.
/// Nothing, too, when the file holds more than `largest` bytes: none of it is kept. Only a plain file is read, through
/// any link, and the call never waits for a writer: a pipe, a device or a folder in the file's place gives none at
/// once.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::size_t largest = std::numeric_limits<std::size_t>::max());

/// Makes the folders, writes a new temporary file beside the file, syncs it and renames it over the file. Whatever
/// happens, and even if the power fails, the file holds either the old bytes or the new. Nothing is ever written
/// through a link: one in the file's place is itself replaced, and its target left alone. The file is the owner's
/// alone to read.
[[nodiscard]] bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);

/// Removes the temporary files beside the file that its writes left when they were cut short, by a kill or a power
/// cut: plain files of the very name a write gives them, whose writer is no longer running. Nothing else, and never
/// through a link. For a store to call as it is opened, so that stray temporaries do not pile up over the runs.
void RemoveStaleTemporaries(const std::filesystem::path& path);

/// Adds the bytes at the end of the file, which is made when missing. False when a link lies in its place.
[[nodiscard]] bool AppendToFile(const std::filesystem::path& path, std::string_view bytes);

/// False for a path that is empty, begins with "/", holds a NUL or has a ".." step: one that could leave its folder.
bool StaysInsideFolder(std::string_view relativePath);

/// A fresh folder that is removed with all its contents.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace wick
