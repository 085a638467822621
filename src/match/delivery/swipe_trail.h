#pragma once

#include "engine/scene/node.h"

namespace wick::render {
class Camera;
}

namespace wick::game {

// A streak that flies from the start of a swipe to its end.
class SwipeTrail : public Component {
public:
    static Ref<SwipeTrail> SharedInstance() { return FindShared<SwipeTrail>(); }

    // Positions are on the screen. While a streak is in flight, only `showFlag` is taken.
    void setSwipeTrailEffect(Vec2 StartPos, Vec2 EndPos, bool showFlag);

    Ref<render::Camera> TrailCamera;
    Template swipeParticle;

private:
    void OnUpdate() override;

    Ref<Node> swipeMovingObject;
    Vec3 endPos;
    bool showTrailEffect = false;
};

}  // namespace wick::game
