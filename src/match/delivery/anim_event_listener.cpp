/*
 * Carries events from an animator to the game code that waits for them. The two factory functions
 * build clip events that hold a kind, a time, a text and the receiving node; when one fires, the
 * listener on the animator's node sorts it by kind and Relay hands the text to the receivers on
 * that node. Root movement is passed on through a separate callback.
 */
#include "match/delivery/anim_event_listener.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace wick::game {
namespace {

// These names are written by the factories and compared in OnCreate, so both sides must use the
// same constants.
constexpr char kAnimEvent[] = "OnAnimEvent";
constexpr char kAnimOver[] = "OnAnimOver";

void Relay(const anim::ClipEvent& event, void (AnimEventReceiver::*method)(const std::string&)) {
    // An event whose receiver is gone or inactive is dropped, not kept for later.
    if (!event.objectReference || !event.objectReference->IsActiveInHierarchy()) return;
    for (const auto& component : event.objectReference->Components()) {
        // A node may hold several receivers, and each of them gets the text; other components are
        // skipped.
        if (auto* receiver = dynamic_cast<AnimEventReceiver*>(component.get()))
            (receiver->*method)(event.stringParameter);
    }
}

}  // namespace

anim::ClipEvent AnimEventListener::AnimEvent(float seconds, std::string name, Ref<Node> receiver) {
    return {
        .time = seconds, .functionName = kAnimEvent, .stringParameter = std::move(name), .objectReference = receiver};
}

anim::ClipEvent AnimEventListener::AnimOver(float seconds, std::string name, Ref<Node> receiver) {
    return {
        .time = seconds, .functionName = kAnimOver, .stringParameter = std::move(name), .objectReference = receiver};
}

void AnimEventListener::OnCreate() {
    // The animator must sit on the same node, as it is used without a test. Events with other
    // function names pass by unhandled.
    myAnimator = node().Get<anim::Animator>();
    myAnimator->eventFired.Add(this, [this](const anim::ClipEvent& event) {
        if (event.functionName == kAnimEvent) OnAnimEvent(event);
        if (event.functionName == kAnimOver) OnAnimOver(event);
    });
    myAnimator->rootMoved.Add(this, [this](Vec3 movement, Quat turn) {
        if (OnAnimatorMoveEvent) OnAnimatorMoveEvent(movement, turn);
    });
}

void AnimEventListener::OnAnimEvent(const anim::ClipEvent& event) {
    // Mid-clip events are taken only when addressed to objReceiver, while OnAnimOver below relays
    // to whichever node the event names.
    if (event.objectReference == objReceiver) Relay(event, &AnimEventReceiver::OnAnimEvent);
}

void AnimEventListener::OnAnimOver(const anim::ClipEvent& event) {
    Relay(event, &AnimEventReceiver::OnAnimOver);
}

}  // namespace wick::game
