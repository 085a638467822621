#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace wick::game {

class BatsmanScript;
class Fielder;

// Varies how the players stand between deliveries, and has the fielders walk in with the bowler.
class RandomiseFilederAndBatsManIdlePos : public Component {
public:
    std::vector<Ref<Fielder>> Fielders;
    std::vector<Ref<BatsmanScript>> BatsMan;

private:
    void OnUpdate() override;
    void Shuffle();
    void RandomiseBatsMan();
    void GetReady();

    bool OncePerIdle = false;  // this view of the pitch has had its shuffle
};

}  // namespace wick::game
