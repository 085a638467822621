#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "engine/storage/file_status.h"

namespace wick {

/// The game's own folder, as the player chose it: links to it, and above it, are the player's and are followed, while
/// beneath it no call of the storage follows any link. Outside it, where the player's own files lie (the device
/// settings), a read may follow a link in the file's place and nothing else does. Set as each run's data folder is;
/// any thread.
void SetGameFolder(const std::filesystem::path& folder);

/// An open descriptor, closed with the object.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    ~Descriptor();

    int Number() const { return number; }
    bool IsOpen() const { return number >= 0; }
    int Release() { return std::exchange(number, -1); }

private:
    int number;
};

/// The folder that holds a path, opened with no link followed on the way, and the last step's name in it: the place
/// on which the storage's calls act with the *at() system calls.
struct Place {
    Descriptor folder;
    std::string name;
    FileStatus status;  // why the folder could not be reached
    bool inGameFolder = false;
    bool isGameFolder = false;  // `name` is the game's folder itself, which may be the player's link to where it lies
};

enum class Reach { Existing, MakingFolders };

/// `name` is empty for the root of the file system.
Place PlaceOf(const std::filesystem::path& path, Reach reach = Reach::Existing);
/// The folder at the place, never through a link, unless it is the game's folder itself: a link to that is the
/// player's.
Descriptor OpenPlacedFolder(const Place& place, FileStatus& status);

/// The folder itself, opened to be read, with no link followed at any step beneath the game's folder.
Descriptor OpenFolder(const std::filesystem::path& folder, FileStatus& status);
/// A folder within an open one, never through a link.
Descriptor OpenFolderAt(int folder, const std::string& name, FileStatus& status);

}  // namespace wick
