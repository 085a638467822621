#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace wick::render {
class MeshRenderer;
}

namespace wick::game {

// The one ball that is seen from the release on. The rules hide the match ball when it comes within a stride of
// whoever takes it, and show another in his hand when his clip says so. This stands in for both, and travels from the
// one to the other. Nothing in the match reads it.
class DrawnBall : public Component {
public:
    DrawnBall();

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Vec3 InFlight(Vec3 ball, Vec3 travel);
    Vec3 ToTheBat() const;
    Vec3 BeingGathered() const;
    Vec3 InHand();
    Vec3 MeetingPoint(Vec3 ball) const;

    Ref<render::MeshRenderer> model;
    Ref<Node> hand;  // that has the ball, or is about to
    bool isHeld = false;
    bool wasFlying = false;
    Vec3 lastFlown;  // where the match ball was last seen
    float pace = 0;  // and its speed there
    Vec3 offset;     // from the match ball, or from the hand once it is held
};

}  // namespace wick::game
