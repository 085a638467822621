/*
 * Reads the command line, builds the window, engine and renderer, and runs frames until the window
 * closes or the game asks to quit. Drawing and presenting hang on the engine's phases, so the loop
 * itself only paces, pumps events and runs the engine. Errors from any step travel as exceptions
 * to main, which prints one line and returns 1.
 */
#include <sys/stat.h>

#include <random>

#include "app/folders.h"
#include "app/options.h"
#include "app/wiring.h"
#include "device/window/speakers.h"
#include "device/window/url_opener.h"
#include "device/window/window.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"

namespace wick::app {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
constexpr auto kFrameTime =
    std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(kFrameSeconds));

/// Holds the game to 30 frames a second.
class FramePacer {
public:
    /// Waits for the next frame's turn, and answers how long a frame it is. That is exactly a thirtieth of a second
    /// unless the machine has fallen a whole frame behind.
    double Wait() {
        // Counting from the last due time and not from now keeps the rate from drifting: a frame
        // that starts 10 ms late leaves 10 ms less to wait for the next.
        due += kFrameTime;
        const SteadyClock::duration late = SteadyClock::now() - due;
        if (late < kFrameTime) {
            std::this_thread::sleep_until(due);
            return kFrameSeconds;
        }
        // Puts the whole delay into this frame and restarts the schedule from now. If now is 100
        // ms after the previous due time, late is about 67 ms and the answer is 0.1 s.
        due += late;
        return kFrameSeconds + std::chrono::duration<double>(late).count();
    }

private:
    SteadyClock::time_point due = SteadyClock::now();
};

void DescribeGraphics(const std::string& name) {
    DeviceSettings::SetDefault("gpu", name);
    // The game's own tables know only the chips of phones, and any desktop's graphics card beats those.
    const std::string lower = ToLower(name);
    // These are Mesa's software rasterisers, which draw on the processor.
    const bool software = Contains(lower, "llvmpipe") || Contains(lower, "softpipe") || Contains(lower, "swrast");
    DeviceSettings::SetDefault("highQuality", software ? "false" : "true");
}

void RunFrames(Engine& engine, device::Window& window) {
    for (FramePacer pacer; !Application::IsQuitRequested();) {
        const double seconds = pacer.Wait();
        const device::Window::State state = window.PumpEvents();
        if (state == device::Window::State::Closed) return;
        engine.SetPaused(state == device::Window::State::Minimised);
        if (engine.IsPaused()) {
            // A fresh schedule drops any lateness gathered while paused, so it does not lengthen
            // the first frame afterwards. Wait still sleeps on each turn, so a minimised window
            // does not make the loop spin.
            pacer = {};
        } else {
            engine.RunFrame(seconds);
        }
    }
}

void Play(Options options, bool fullscreen) {
    // Comes first, so that a program without its assets stops before it makes a data folder or
    // opens a window.
    ExpectPackedAssets();
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    // Declared before the engine and so destroyed after it: the folder stays locked until the
    // engine is gone.
    const DataFolderLock lock(options.dataFolder);

    device::Window window(options.width, options.height, fullscreen);
    Engine engine({.dataFolder = options.dataFolder,
                   .seed = std::random_device()(),
                   .deviceSettings = options.deviceSettings,
                   .lowestPrinted = Log::Level::Warning});
    ApplyDeviceSettings(DeviceSettingsFile());
    const device::Speakers speakers;
    render::Renderer renderer(render::Renderer::Output::Window);

    DescribeGraphics(renderer.DeviceName());
    Application::SetUrlOpener(device::OpenInBrowser);
    // The handlers hold the renderer and window by reference. Both are locals of this function,
    // and RunFrames returns before they are destroyed.
    OnPhase(Phase::Draw).Add([&] { DrawGame(renderer); });
    render::ScreenCapture::SetSource([&] {
        DrawGame(renderer);
        return renderer.ReadPixels();
    });
    OnPhase(Phase::AfterFrame).Add([&] { window.Present(); });
    StartGame();
    RunFrames(engine, window);
}

void Run(Arguments arguments) {
    if (arguments.TakeFlag("--help")) {
        return fmt::print(
            "Wickmere: limited-overs cricket. The mouse is your finger, and Escape is the back key.\n\n"
            "  --fullscreen       fill the screen\n{}"
            "  --version\n",
            Options::kHelp);
    }
    if (arguments.TakeFlag("--version")) return fmt::print("Wickmere {}\n", Application::Version());

    const bool fullscreen = arguments.TakeFlag("--fullscreen");
    const Options options = Options::Take(arguments);
    // Every option must have been taken by now, since any word still left is reported as unknown.
    arguments.ExpectNoMore();
    Play(options, fullscreen);
}

}  // namespace
}  // namespace wick::app

int main(int argc, char** argv) {
    // Holds for whatever the process creates from here on, so it must precede the first file: one
    // asked for with mode 0666 gets 0600.
    umask(S_IRWXG | S_IRWXO);
    try {
        wick::app::Run({argc, argv});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "wickmere: {}\n", error.what());
        return 1;
    }
}
