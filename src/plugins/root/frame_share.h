#pragma once

#include "engine/scene/routine.h"

namespace wick::plugins {

/// Main-thread work of many small pieces (one for each listed data file, say) that would hold a frame up if all were
/// done at once. Every such routine shares a few milliseconds of true time a frame; it asks before each piece, and
/// waits for the next frame once the share is used:
///
///     for (const auto& file : files) {
///         if (FrameShare::IsSpent()) co_await NextFrame();
///         Start(file);
///     }
///
/// A short list is done at once, in the frame that asks.
class FrameShare {
public:
    /// True time, since the first piece of this frame.
    static constexpr double kMilliseconds = 4;

    static bool IsSpent();
};

}  // namespace wick::plugins
