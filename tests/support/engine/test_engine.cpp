/*
 * Runs one engine a frame at a time, so that the test decides how far play goes. Gestures are made
 * of Touch calls, each of which pushes one event and runs one frame through Step. Faults count
 * from the last TakeFaults, which the destructor and Restart call too, to fail the test on what is
 * left.
 */
#include "support/engine/test_engine.h"

namespace wick::test {

TestEngine::TestEngine(std::map<std::string, std::string> deviceSettings)
    : config{.dataFolder = folder.Path(),
             .virtualStart = DateTime::From({2026, 3, 1, 14}),
             .deviceSettings = std::move(deviceSettings),
             .lowestPrinted = Log::Level::Fault,
             .keepJournal = true} {
    engine.emplace(config);
}

TestEngine::~TestEngine() {
    EXPECT_EQ(TakeFaults(), 0) << "the engine caught a fault";
}

void TestEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        OutsideWait::AwaitAnswers(std::chrono::duration<double>(1.0 / kFramesPerSecond));
        engine->RunFrame();
    }
}

bool TestEngine::StepUntil(const std::function<bool()>& done, int frames) {
    // Asks before the first frame and after each one: with `frames` at 2, two frames run and
    // `done` is asked three times.
    for (; !done(); Step()) {
        if (frames-- == 0) return false;
    }
    return true;
}

void TestEngine::Touch(InputEvent::Kind kind, Vec2 position) {
    Input::Push({kind, 0, position});
    Step();
}

void TestEngine::Tap(Vec2 position) {
    Drag(position, position, 0);
}

void TestEngine::Drag(Vec2 from, Vec2 to, int frames) {
    Touch(InputEvent::Kind::Down, from);
    // Tap passes 0 frames, which skips the loop and its division; the usual 5 make 7 frames in all
    // with Down and Up.
    for (int i = 1; i <= frames; ++i) Touch(InputEvent::Kind::Move, Lerp(from, to, static_cast<float>(i) / frames));
    Touch(InputEvent::Kind::Up, to);
}

void TestEngine::Back() {
    Touch(InputEvent::Kind::BackKey, {});
}

void TestEngine::Restart(const std::function<void()>& whileStopped) {
    EXPECT_EQ(TakeFaults(), 0) << "the engine caught a fault";
    // Read before the old engine goes, so that the new one starts at the time the old one had
    // reached.
    config.virtualStart = Clock::LocalNow();
    engine.reset();
    if (whileStopped) whileStopped();
    engine.emplace(config);
    takenFaults = 0;
}

int TestEngine::TakeFaults() {
    // With 2 faults counted before and 5 now, 5 is kept and 3 returned.
    const int before = std::exchange(takenFaults, Log::FaultCount());
    return takenFaults - before;
}

bool Journalled(std::string_view kind, std::string_view words) {
    return std::ranges::any_of(Journal::Take(), [&](const JsonValue& entry) {
        return entry["kind"].AsString() == kind && Contains(entry.Dump(), words);
    });
}

}  // namespace wick::test
