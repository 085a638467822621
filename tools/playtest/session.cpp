/*
 * Runs the game inside this process, a frame at a time. The constructor settles the data folder,
 * locks it and starts an engine; input is queued and then stepped, so a frame has followed it by
 * the time the call returns. Restart replaces the engine while the folder and its lock stay, and
 * drawing is apart from stepping.
 */
#include "playtest/session.h"

#include <climits>
#include <fstream>

#include "app/wiring.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/inspection.h"

namespace wick::playtest {

// The context is declared first, so that it exists before the renderer and outlives it.
struct Session::Graphics {
    render::OffscreenContext context;
    render::Renderer renderer{render::Renderer::Output::Offscreen};
};

namespace {

// How long this thread has waited, ready to run, for a processor that other programs held, as the kernel counts it.
std::chrono::nanoseconds WaitedForAProcessor() {
    std::ifstream stats("/proc/thread-self/schedstat");
    std::int64_t running = 0, waiting = 0;
    // Both are nanoseconds: time on a processor, then time queued for one. Without the file they
    // stay 0.
    stats >> running >> waiting;
    return std::chrono::nanoseconds(waiting);
}

}  // namespace

SessionOptions SessionOptions::Take(app::Arguments& arguments) {
    SessionOptions options{Options::Take(arguments)};
    options.seed = arguments.TakeNumber("--seed", options.seed, 0, INT_MAX);
    if (const std::optional<std::string> text = arguments.Take("--now")) {
        const std::optional<DateTime> now = DateTime::ParseIso(*text);
        if (!now) throw app::StartUpError("--now takes a time such as 2026-03-01T14:00:00, not '" + *text + "'");
        options.now = *now;
    }
    return options;
}

// `temporary` is declared before `config`, so it can be filled while `config` is initialised, and
// its folder outlasts the engine and the lock.
Session::Session(const SessionOptions& options)
    : config{.dataFolder = options.dataFolder.empty() ? temporary.emplace().Path() : options.dataFolder,
             .width = options.width,
             .height = options.height,
             .seed = static_cast<uint64_t>(options.seed),
             .virtualStart = options.now,
             .deviceSettings = options.deviceSettings,
             .lowestPrinted = options.lowestPrinted,
             .keepJournal = options.keepJournal},
      countWithheld(options.countWithheld) {
    lock.emplace(config.dataFolder);
    Start();
}

// Defined here because the unique_ptr can destroy Graphics only where that type is complete.
Session::~Session() = default;

void Session::Start() {
    engine.emplace(config);
    render::ScreenCapture::SetSource([this] { return Picture(); });
    app::StartGame();
}

void Session::Restart() {
    // The new start goes on from the time of the quit, not from --now.
    config.virtualStart = Clock::LocalNow();
    graphics.reset();
    engine.reset();
    Start();
}

void Session::Step(int frames) {
    constexpr std::chrono::duration<double> kFrameTime(1.0 / kFramesPerSecond);
    for (int i = 0; i < frames && !Application::IsQuitRequested(); ++i) {
        OutsideWait::AwaitAnswers(kFrameTime);
        // While paused, no frame runs, so `stepped` is not raised and the last timings stand.
        if (engine->IsPaused()) {
            Clock::AdvanceVirtual(kFrameTime.count());
        } else {
            // Read outside the timed stretch, so that reading the kernel's count does not add to
            // the frame's time.
            const auto waited = countWithheld ? WaitedForAProcessor() : std::chrono::nanoseconds();
            const auto start = std::chrono::steady_clock::now();
            engine->RunFrame();
            lastFrame = std::chrono::steady_clock::now() - start;
            if (countWithheld) lastFrameWithheld = WaitedForAProcessor() - waited;
            stepped();
        }
    }
}

// `done` is asked before each step and once after the last: with 2 frames, up to three times.
bool Session::StepUntil(const std::function<bool()>& done, int frames) {
    for (; !done(); Step()) {
        if (frames-- <= 0) return false;
    }
    return true;
}

void Session::Send(InputEvent::Kind kind, Vec2 position, int finger) {
    if (!engine->IsPaused()) Input::Push({kind, finger, Screen::FlipY(position)});
    Step();
}

void Session::Press(std::string_view words) {
    const std::optional<ui::VisibleWidget> widget = ui::FindTappable(words);
    if (!widget) throw std::runtime_error(fmt::format("nothing tappable is called '{}'", words));
    Tap(widget->rect.Centre());
}

void Session::Tap(Vec2 position, int finger) {
    // A frame runs between the two events, so the game sees the finger down before it lifts.
    Send(InputEvent::Kind::Down, position, finger);
    Send(InputEvent::Kind::Up, position, finger);
}

render::Renderer& Session::Draw() {
    if (!graphics) graphics = std::make_unique<Graphics>();
    app::DrawGame(graphics->renderer);
    return graphics->renderer;
}

render::Image Session::Picture() {
    return Draw().ReadPixels();
}

void Session::SavePicture(const std::filesystem::path& file) {
    if (!WriteFileSafely(file, render::EncodePng(Picture()))) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace wick::playtest
