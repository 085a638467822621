#include "plugins/root/frame_share.h"

#include "engine/base/per_run.h"
#include "engine/scene/time.h"

namespace wick::plugins {
namespace {

struct State {
    int frame = -1;
    int pieces = 0;
};

}  // namespace

bool FrameShare::IsSpent() {
    State& state = PerRun<State>();
    if (state.frame != Time::FrameCount()) {
        state.frame = Time::FrameCount();
        state.pieces = 0;
    }
    if (state.pieces >= kPieces) return true;
    ++state.pieces;
    return false;
}

}  // namespace wick::plugins
