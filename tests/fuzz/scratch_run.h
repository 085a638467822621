#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace wick::fuzz {

using Files = std::map<std::string, std::string>;  // contents by path inside the data folder

/// One run of the engine with no scene, on a virtual clock and a data folder that holds only the files given, so that
/// nothing of one input reaches the next. A fault is what the targets look for: one logged during the run aborts it.
class ScratchRun {
public:
    explicit ScratchRun(const Files& files = {});
    ScratchRun(const ScratchRun&) = delete;
    ~ScratchRun();

    /// Quits and starts again on the same folder, as the next start of the game would.
    void Restart();
    const std::filesystem::path& DataFolder() const;

private:
    std::optional<Engine> engine;
};

/// The config of such a run, for whatever starts its own engine.
EngineConfig ScratchConfig(const Files& files);

/// Aborts, saying what, when it does not hold.
void Expect(bool holds, std::string_view what);

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace wick::fuzz
