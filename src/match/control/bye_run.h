#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace wick::game {

// A zone behind the striker. A ball that gets this far lets the batsmen run even though it was not played.
class byeRun : public Component, public physics::ContactListener {
public:
    void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace wick::game
