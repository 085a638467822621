/*
 * Sets up a run of the game, drives each frame through its fixed order of phases, and takes the
 * run down again. Other systems join through per-phase events, while the world and its scheduler
 * are called directly between them. The order carries meaning: input is settled before updates,
 * drawing follows layout and GUI events, and destruction waits until the frame's work is done.
 */
#include "engine/scene/frame_loop.h"

#include <array>

#include "engine/base/heap.h"
#include "engine/base/journal.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/device_settings.h"
#include "engine/platform/threads.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"

namespace wick {
namespace {

struct PhaseHandlers {
    // Sized by the last phase, so a phase added after AfterFrame must take its place here.
    std::array<Event<>, ToInt(Phase::AfterFrame) + 1> byPhase;
};

void Run(Phase phase) {
    Guarded("an engine system", OnPhase(phase));
}

void RunGuiEvent(const GuiEvent& event) {
    // Set before the phase runs, so that its handlers and then OnGui read the same event.
    GuiEvent::Current() = event;
    Run(Phase::BeforeGuiEvent);
    World::Current().RunGuiEvent();
}

}  // namespace

Event<>& OnPhase(Phase phase) {
    return PerRun<PhaseHandlers>().byPhase[ToInt(phase)];
}

Engine::Engine(const EngineConfig& config) {
    detail::EndRun();  // whatever was used with no engine running
    heap::MapLargeBlocksApart();
    Journal::SetKeeping(config.keepJournal);
    Log::SetLowestPrinted(config.lowestPrinted);
    for (const auto& [name, value] : config.deviceSettings) DeviceSettings::Set(name, value);
    if (config.virtualStart) Clock::MakeVirtual(*config.virtualStart);
    Random::Seed(config.seed);
    Screen::SetSize(config.width, config.height);
    Application::SetDataFolder(config.dataFolder);
    if (!config.assetsFolder.empty()) Assets::SetRoot(config.assetsFolder);
    Prefs::Open(config.dataFolder / "prefs.json");
}

Engine::~Engine() {
    World& world = World::Current();
    // Components hear of the quit while the scene still stands. Preferences are saved after the
    // scene is gone, so what components write on their way out is included, and the per-run state
    // goes last because the steps before it still use it.
    world.NotifyQuit();
    world.DoomRoots(true);
    world.DestroyDoomed();
    world.scheduler.Clear();
    Prefs::SaveAndWait();
    Threads::StopAndJoinAll();
    detail::EndRun();
}

void Engine::RunFrame(double realSeconds) {
    World& world = World::Current();
    // The clocks move first, so that input, steps and updates work with the new frame's time.
    Clock::AdvanceVirtual(realSeconds);
    PerRun<FrameClock>().BeginFrame(realSeconds);

    Input::BeginFrame();
    Threads::RunPosted();
    Run(Phase::Input);
    world.RunFirstFrames();
    RunFixedSteps();
    world.RunUpdates();
    world.scheduler.RunDueCalls();
    world.scheduler.ResumeAfterUpdate();
    Run(Phase::Animation);
    world.RunLateUpdates();
    Run(Phase::Layout);
    RunGuiEvents();
    Run(Phase::Draw);
    world.scheduler.Resume(Wait::Kind::EndOfFrame);
    world.DestroyDoomed();
    Scenes::RunDueLoads();
    // A second pass, for what the scene loads themselves doomed, so that it is gone before
    // AfterFrame.
    world.DestroyDoomed();
    Run(Phase::AfterFrame);
    Prefs::EndFrame();
}

void Engine::RunFixedSteps() {
    World& world = World::Current();
    // A frame may run no step or several, as the clock decides.
    while (PerRun<FrameClock>().NextStep()) {
        Run(Phase::BeforeFixedStep);
        world.RunFixedSteps();
        Run(Phase::Physics);
        world.scheduler.Resume(Wait::Kind::FixedStep);
    }
}

void Engine::RunGuiEvents() {
    RunGuiEvent({GuiEvent::Type::Layout});
    // Withheld input is still sent, but marked. With three input events, OnGui gets five calls:
    // layout, three inputs, paint.
    for (const InputEvent& input : Input::Events()) RunGuiEvent({GuiEvent::Type::Input, input, Input::IsWithheld()});
    RunGuiEvent({GuiEvent::Type::Paint});
}

void Engine::SetPaused(bool pause) {
    // A repeated notice changes nothing and ends here.
    if (std::exchange(paused, pause) == pause) return;
    // This queues cancellations, which take effect in the first frame after the return.
    if (pause) Input::CancelTouches();
    World::Current().NotifyPause(pause);
    Guarded("pause notice", [&] { Application::PauseChanged()(pause); });
    Prefs::SaveAndWait();
}

}  // namespace wick
