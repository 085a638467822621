#pragma once

#include "engine/scene/routine.h"

namespace wick::plugins {

/// Main-thread work of many small pieces (one for each listed data file, say) that would hold a frame up if all were
/// done at once. Every such routine shares a number of pieces a frame; it asks before each piece, and waits for the
/// next frame once the share is used:
///
///     for (const auto& file : files) {
///         if (FrameShare::IsSpent()) co_await NextFrame();
///         Start(file);
///     }
///
/// A short list is done at once, in the frame that asks. The share is counted in pieces, not in time, so that a run
/// on a virtual clock takes the same frames on any machine.
class FrameShare {
public:
    /// A piece (a file's record, or the start of its transfer) takes some 10 to 20 microseconds, so a full share
    /// costs a frame a few milliseconds.
    static constexpr int kPieces = 250;

    /// Counts the piece about to be done.
    static bool IsSpent();
};

}  // namespace wick::plugins
