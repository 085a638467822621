#pragma once

#include <functional>
#include <string>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace wick::anim {
class Animator;
}

namespace wick::game {

// A character's logic derives from this to get the clip events that name its node.
class AnimEventReceiver {
public:
    virtual ~AnimEventReceiver() = default;

    virtual void OnAnimEvent(const std::string& /*name*/) {}
    virtual void OnAnimOver(const std::string& /*name*/) {}
};

// Sits on an animated model, beside its animator, and relays clip events and root motion to the character's logic.
class AnimEventListener : public Component {
public:
    // The two events to add to a clip. Characters share clips, so the first reaches `receiver` only when its own model
    // plays the clip; the second reaches it whoever does.
    static anim::ClipEvent AnimEvent(float seconds, std::string name, Ref<Node> receiver);
    static anim::ClipEvent AnimOver(float seconds, std::string name, Ref<Node> receiver);

    void OnAnimEvent(const anim::ClipEvent& event);
    void OnAnimOver(const anim::ClipEvent& event);

    void OnCreate() override;

    std::function<void(Vec3 deltaPosition, Quat deltaRotation)> OnAnimatorMoveEvent;
    Ref<Node> objReceiver;  // the character's root

private:
    Ref<anim::Animator> myAnimator;
};

}  // namespace wick::game
