#pragma once

#include <chrono>
#include <memory>

#include "app/folders.h"
#include "app/options.h"
#include "engine/engine.h"

namespace wick::render {
class Renderer;
struct Image;
}  // namespace wick::render

namespace wick::playtest {

struct SessionOptions : app::Options {
    int seed = 1;
    DateTime now = *DateTime::From({2026, 3, 1, 14});
    Log::Level lowestPrinted = Log::Level::Info;
    bool keepJournal = true;
    /// Also reads, around each frame, how long the machine kept the processor from it (LastFrameWithheldMilliseconds).
    bool countWithheld = false;

    static SessionOptions Take(app::Arguments& arguments);
};

/// One run of the whole game from its boot scene, on a virtual clock and with no window. It acts only as a player
/// can. Positions are pixels from the top left. With no data folder named, it plays in a fresh temporary one.
class Session {
public:
    explicit Session(const SessionOptions& options = {});
    ~Session();

    void Step(int frames = 1);
    /// False when `done` did not come true in that many frames.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, int frames = 1800);

    // Each event is followed by a frame.
    void Down(Vec2 position) { Send(InputEvent::Kind::Down, position); }
    void Move(Vec2 position) { Send(InputEvent::Kind::Move, position); }
    void Up(Vec2 position) { Send(InputEvent::Kind::Up, position); }
    void Tap(Vec2 position, int finger = 0);
    /// Taps the topmost tappable widget with that name or text. Throws when there is none.
    void Press(std::string_view words);
    void Back() { Send(InputEvent::Kind::BackKey, {}); }
    /// While the application is in the background, time passes and no frames run.
    void SetSuspended(bool suspended) { engine->SetPaused(suspended); }
    /// The ordinary quit, and a new start on the same data folder.
    void Restart();

    /// Draws this frame. The first call opens an off-screen context.
    render::Renderer& Draw();
    render::Image Picture();
    /// Throws when the file cannot be written.
    void SavePicture(const std::filesystem::path& file);

    /// Raised after every frame.
    Event<> stepped;
    /// The real time that the last frame's logic took.
    double LastFrameMilliseconds() const { return lastFrame.count(); }
    /// Of that, the time in which the frame could have run but the machine gave the processor to other programs, when
    /// `countWithheld` asks for it: on a busy machine, the part of a frame that is neither the game's nor its servers'.
    double LastFrameWithheldMilliseconds() const { return lastFrameWithheld.count(); }

    const std::filesystem::path& DataFolder() const { return config.dataFolder; }

private:
    struct Graphics;

    void Start();
    void Send(InputEvent::Kind kind, Vec2 position, int finger = 0);

    std::optional<TemporaryFolder> temporary;
    std::optional<app::DataFolderLock> lock;
    EngineConfig config;
    std::optional<Engine> engine;
    std::unique_ptr<Graphics> graphics;
    std::chrono::duration<double, std::milli> lastFrame{};
    bool countWithheld;
    std::chrono::duration<double, std::milli> lastFrameWithheld{};
};

}  // namespace wick::playtest
