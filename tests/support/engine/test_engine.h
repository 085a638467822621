#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace wick::test {

/// An engine with no scene, on a virtual clock and a data folder of its own. A fault fails the test, unless it is
/// taken.
class TestEngine {
public:
    explicit TestEngine(std::map<std::string, std::string> deviceSettings = {});
    ~TestEngine();

    void Step(int frames = 1);
    void StepSeconds(float seconds) { Step(RoundToInt(seconds * kFramesPerSecond)); }
    /// False when `done` did not come true in that many frames.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, int frames = 1800);

    // Positions are pixels from the bottom left. Each runs a frame for each event.
    void Touch(InputEvent::Kind kind, Vec2 position);
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int frames = 5);
    void Back();

    /// Quits, and starts again on the same data folder. `whileStopped` may tamper with it.
    void Restart(const std::function<void()>& whileStopped = {});
    /// The faults since the last call, which then no longer fail the test.
    int TakeFaults();

    Engine& Running() { return *engine; }
    const std::filesystem::path& DataFolder() const { return folder.Path(); }

private:
    TemporaryFolder folder;
    EngineConfig config;
    std::optional<Engine> engine;
    int takenFaults = 0;
};

/// Takes the journal, and answers whether an entry of that kind holds the words.
bool Journalled(std::string_view kind, std::string_view words);

}  // namespace wick::test
