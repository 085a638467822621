#pragma once

// What every baker needs. Failures throw, and RunBaker reports them.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wick::bake {

struct Folders {
    std::filesystem::path project, assets;

    std::filesystem::path Art() const { return project / "art"; }
};

/// The body of a baker's main.
int RunBaker(int argc, char** argv, const std::function<void(const Folders&)>& bake);

std::string ReadSource(const std::filesystem::path& file);
/// Makes the folders it needs.
void WriteAsset(const std::filesystem::path& file, std::string_view bytes);
/// The files in and below a folder with this extension (".svg"), or all of them, in alphabetical order.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, std::string_view extension = {});
/// Whether `asset` is missing, or older than any of its sources.
bool IsStale(const std::filesystem::path& asset, const std::vector<std::filesystem::path>& sources);

/// Runs a program from the path, with no shell in between.
void RunTool(const std::vector<std::string>& command);
/// Calls `work` for 0 to count - 1, on every core.
void InParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace wick::bake
