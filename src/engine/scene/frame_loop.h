#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace wick {

/// Where the engine's other systems join the frame. In order, a frame runs:
///
///     Input, first frames,
///     for each fixed step: BeforeFixedStep, OnFixedStep, Physics, routines waiting for the step,
///     OnUpdate, delayed calls, routines, Animation, OnLateUpdate, Layout,
///     for each GUI event: BeforeGuiEvent, OnGui,
///     Draw, routines waiting for the end of the frame, destruction, scene loads, AfterFrame.
enum class Phase { Input, BeforeFixedStep, Physics, Animation, Layout, BeforeGuiEvent, Draw, AfterFrame };

/// A system adds its handler when it is first used, typically in the constructor of its PerRun state.
Event<>& OnPhase(Phase phase);

struct EngineConfig {
    std::filesystem::path dataFolder;
    /// Empty for the assets that came with the program.
    std::filesystem::path assetsFolder;
    int width = 1280, height = 720;
    uint64_t seed = 1;
    /// When set, every clock is virtual: it starts at this local time and moves only with the frames.
    std::optional<DateTime> virtualStart;
    std::map<std::string, std::string> deviceSettings;
    Log::Level lowestPrinted = Log::Level::Info;
    bool keepJournal = false;
};

/// One run of the game. There is one at a time, and destroying it is the ordinary quit.
class Engine {
public:
    explicit Engine(const EngineConfig& config);
    Engine(const Engine&) = delete;
    ~Engine();

    void RunFrame(double realSeconds = 1.0 / kFramesPerSecond);
    /// The application goes to the background or comes back. The host runs no frames in between.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }

private:
    void RunFixedSteps();
    void RunGuiEvents();

    bool paused = false;
};

}  // namespace wick
