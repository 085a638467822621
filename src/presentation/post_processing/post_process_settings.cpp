/*
 * Reads post-processing settings from JSON assets and keeps one shared object per path, so that
 * all who load a path see the changes made to it.
 */
#include "presentation/post_processing/post_process_settings.h"

#include <map>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/storage/assets.h"

namespace wick::game {
namespace {

struct LoadedSettings {
    std::map<std::string, std::shared_ptr<PostProcessSettings>> byPath;
};

}  // namespace

std::shared_ptr<PostProcessSettings> PostProcessSettings::Load(std::string_view path) {
    // A reference into the map, so the assignment below fills the cache. After a JsonError the
    // entry stays null, and the next call reads again.
    auto& settings = PerRun<LoadedSettings>().byPath[std::string(path)];
    if (settings) return settings;
    try {
        settings = std::make_shared<PostProcessSettings>(
            FromJsonText<PostProcessSettings>(Assets::Read(path, ".json").value_or("")));
    } catch (const JsonError& error) {
        Log::Error("The post-processing settings \"{}\" are missing or damaged: {}", path, error.what());
    }
    return settings;
}

}  // namespace wick::game
