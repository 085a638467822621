#pragma once

#include "engine/scene/time.h"
#include "engine/ui/widget.h"

namespace wick::game {

/// A box that is asked each frame whether it has been touched, rather than calling back.
class TouchArea : public ui::Widget {
public:
    bool WentDown() const { return downFrame == Time::FrameCount(); }
    bool WasReleased() const { return releaseFrame == Time::FrameCount(); }

    bool TakesPresses() const override { return true; }
    void OnPointerDown(const ui::Pointer& /*pointer*/) override { downFrame = Time::FrameCount(); }
    void OnClick() override { releaseFrame = Time::FrameCount(); }

private:
    int downFrame = -1, releaseFrame = -1;
};

}  // namespace wick::game
