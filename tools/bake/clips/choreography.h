#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/figure/body_plan.h"

namespace wick::bake {

struct BakedClip {
    std::string name;
    anim::Motion motion;            // its marks are the clip's events
    std::vector<std::string> rows;  // the states of its character's clip table that play it
    Vec2 olderArea;                 // of a stroke's collider, for each kind of bat collision
    Vec2 newerArea;
};

/// Every clip of a ".poses" file. The words of such files are explained in docs/authoring.md.
std::vector<BakedClip> BakeClips(const std::filesystem::path& file, const BodyPlan& plan);

}  // namespace wick::bake
