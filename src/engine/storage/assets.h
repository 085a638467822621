#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wick {

/// The files packed with the game. A path never leaves the assets' folder. Safe on any thread.
struct Assets {
    /// Beside the program, or where it was installed, unless set.
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path folder);

    /// The packed asset with this path, given without its extension. Where several differ only in that, name the
    /// `extension` (".png"); otherwise the first in alphabetical order is taken.
    static std::optional<std::filesystem::path> Find(std::string_view path, std::string_view extension = {});
    static std::optional<std::string> Read(std::string_view path, std::string_view extension = {});
    /// The paths of the assets in and below a folder, without extensions, in alphabetical order.
    static std::vector<std::string> List(std::string_view folder);

    /// Streaming assets are named with their extension, and lie in the same tree.
    static std::optional<std::filesystem::path> FindStreaming(std::string_view path);
    static std::optional<std::string> ReadStreaming(std::string_view path);
};

}  // namespace wick
