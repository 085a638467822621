#pragma once

#include "engine/animation/controller.h"

// The characters' state machines. Each call makes new clips too, so the events that one match adds to them end with it.

namespace wick::game::cast {

anim::ControllerRef StrikerController();
anim::ControllerRef RunnerController();
anim::ControllerRef BowlerController();
anim::ControllerRef FielderController();
anim::ControllerRef KeeperController();
anim::ControllerRef UmpireController();

}  // namespace wick::game::cast
