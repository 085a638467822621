#include "core/sync_manager.h"

#include "plugins/plugins.h"

namespace wick::game {

std::optional<std::string> SyncManager::ServedText(const std::string& fileName) {
    return plugins::PluginsManager::GetFileData(fileName);
}

void SyncManager::WriteText(const std::string& json, const std::filesystem::path& file, bool showLog) {
    if (std::filesystem::exists(file)) Log::Info("{} already exists.", file.string());
    if (!WriteFileSafely(file, json + "\n")) throw std::runtime_error("Cannot write " + file.string());
    if (showLog) Log::Error(json);
}

}  // namespace wick::game
