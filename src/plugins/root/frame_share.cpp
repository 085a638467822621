#include "plugins/root/frame_share.h"

#include <chrono>

#include "engine/base/per_run.h"
#include "engine/scene/time.h"

namespace wick::plugins {
namespace {

using SteadyClock = std::chrono::steady_clock;  // true time: the game's clock may be virtual

struct State {
    int frame = -1;
    SteadyClock::time_point firstPiece;
};

}  // namespace

bool FrameShare::IsSpent() {
    State& state = PerRun<State>();
    const SteadyClock::time_point now = SteadyClock::now();
    if (state.frame != Time::FrameCount()) {
        state.frame = Time::FrameCount();
        state.firstPiece = now;
        return false;
    }
    return std::chrono::duration<double, std::milli>(now - state.firstPiece).count() >= kMilliseconds;
}

}  // namespace wick::plugins
