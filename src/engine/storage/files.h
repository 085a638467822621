#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/storage/file_status.h"

// The one way in which the game opens, reads, writes and removes a file. Only a plain file is read or written, and
// never through a link beneath the game's folder, at any step of a path (see SetGameFolder). Elsewhere, among the
// player's own files, a link in a file's place is followed to read it and nothing else. Nothing waits for a writer
// or a reader: a pipe or a device in a file's place is refused at once.
namespace wick {

/// Bytes. What the game keeps for itself (progress, settings, the plug-in's stores) fills a few kilobytes: a store far
/// past this is damaged, and is not read.
inline constexpr std::size_t kLargestStore = std::size_t{4} << 20;

struct FileBytes {
    std::optional<std::string> bytes;
    FileStatus status;  // why there are none
};

/// The file's bytes, or why there are none. None of it is kept when it holds more than `largest` bytes.
FileBytes ReadPlainFile(const std::filesystem::path& path, std::size_t largest);
struct FilePart {
    FileStatus status;
    std::size_t filled = 0;       // bytes read, fewer than asked for where the file ends sooner
    std::uintmax_t fileSize = 0;  // all of it, as it was opened
};
/// Reads the file's bytes from `offset` on into `into`, as far as either goes.
FilePart ReadPartOfPlainFile(const std::filesystem::path& path, std::uintmax_t offset, std::span<char> into);
/// As ReadPlainFile, for a caller that needs no reason.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::size_t largest = std::numeric_limits<std::size_t>::max());

/// Makes the folders, writes a new temporary file beside the file, syncs it and renames it over the file. Whatever
/// happens, and even if the power fails, the file holds either the old bytes or the new. A link in the file's place is
/// itself replaced, and its target left alone; a folder there is not. The file is the owner's alone to read.
FileStatus WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);

struct FilePairWritten {
    FileStatus file;
    FileStatus copy;  // not tried when the file failed
};
/// As WriteFileSafely, and then, once the file is in place, the same to a copy of it named `copyName` in the same
/// folder, with one sync of the folder for the two.
FilePairWritten WriteFileAndCopySafely(const std::filesystem::path& path, const std::string& copyName,
                                       std::string_view bytes);

/// Removes the temporary files beside the file that its writes left when they were cut short, by a kill or a power
/// cut: plain files of the very name a write gives them, whose writer is no longer running. Nothing else, and never
/// through a link. For a store to call as it is opened, so that stray temporaries do not pile up over the runs.
void RemoveStaleTemporaries(const std::filesystem::path& path);

/// Adds the bytes at the end of the file, which is made when missing. Refused for anything but a plain file of one
/// name, so that what is added never reaches a file outside the game's folders.
FileStatus AppendToFile(const std::filesystem::path& path, std::string_view bytes);

/// Removes a file, or a link or anything else that is not a folder, as itself.
FileStatus RemoveFile(const std::filesystem::path& path);

/// Renames a file or folder within its folder or to another. A link is renamed as itself.
FileStatus RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

enum class FileKind { Missing, Plain, Folder, Link, Other };

/// What lies at the path itself, never through a link.
struct FileFacts {
    FileKind kind = FileKind::Missing;
    std::uintmax_t size = 0;   // bytes, of a plain file
    std::uintmax_t names = 0;  // the hard links to it: a file of ours has one
    std::time_t lastRead = 0;  // by the system's clock
    FileStatus status;         // why nothing could be learnt
};
FileFacts FactsOf(const std::filesystem::path& path);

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
