#pragma once

#include "engine/base/maths.h"

namespace wick::physics {

class Collider;

struct Collision {
    Collider& collider;     // the other party's
    Vec3 relativeVelocity;  // of the other party as seen by this one, before the impact
};

// A component that also derives from this hears of the contacts of the colliders on its node, during the fixed step.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // Not raised when either collider is switched off.
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
};

}  // namespace wick::physics
