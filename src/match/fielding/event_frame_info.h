#pragma once

#include <string>

#include "engine/base/record.h"

namespace wick::game {

inline constexpr float kClipFramesPerSecond = 30;

constexpr float ClipSeconds(int frame) {
    return static_cast<float>(frame) / kClipFramesPerSecond;
}

// One event of a fielder's or the keeper's clip.
struct EventFrameInfo {
    int m_FrameNo = 0;
    std::string m_EventName;
    RECORD_FIELDS(m_FrameNo, m_EventName)
};

}  // namespace wick::game
