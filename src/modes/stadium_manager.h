#pragma once

#include "engine/engine.h"
#include "menus/pop_up_manager.h"
#include "menus/utility.h"

namespace wick::game {

// Turns a show piece, and keeps time running meanwhile. Keep it out of a match, whose lessons stop the clock.
class StadiumManager : public Component {
public:
    float Speed = 1;  // degrees a second

private:
    void OnUpdate() override {
        if (PopUpManager::IsPauseMenuActive()) return;
        node().Rotate({0, Speed * Time::Delta(), 0});
        if (Time::Scale() != 1) Utility::SetTimeScale(1);
    }

    void OnDisable() override {
        if (Time::Scale() == 0) Utility::SetTimeScale(1);
    }
};

}  // namespace wick::game
