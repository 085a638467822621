#pragma once

#include "bake/sounds/waveform.h"

namespace wick::bake {

/// Plays a tune on General MIDI instruments, as one pass that loops with no seam. Its file has lines of:
///
///     tempo 124                      beats a minute
///     track <program> <velocity> <steps a beat>     or "track drums ..."
///     C4 - . E4+G4 |                 a step each: a note, hold it, a rest, a chord; bar lines are for the eye
///
/// Drums are numbers. A track shorter than the longest repeats.
Waveform PlayTune(const std::filesystem::path& file);

}  // namespace wick::bake
