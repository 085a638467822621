#pragma once

#include <cstdint>

namespace wick::device {

/// Plays the engine's mixer through the sound device for as long as it lives. Without a device the game runs silent.
class Speakers {
public:
    Speakers();
    Speakers(const Speakers&) = delete;
    ~Speakers();

private:
    uint32_t device = 0;
};

}  // namespace wick::device
