#pragma once

#include <optional>

#include "bake/clips/puppet.h"
#include "bake/figure/script.h"

namespace wick::bake {

/// A pose as it is written. Each key starts as a copy of the one before, and its words change what they name.
class KeyPose {
public:
    /// Reads the numbers of `word`; false when it is no word of a pose.
    bool Read(const std::string& word, Script& script);
    /// With each arm given both ways, by itself and by the bat, so that a hand can leave the handle smoothly.
    Stance Resolve(const BodyPlan& plan) const;

private:
    struct Arm {
        ArmAngles angles;
        std::optional<Vec3> palm;   // from the root; it overrules the angles
        float apart = 0;            // moves that point along the chest's x
        std::optional<Vec3> elbow;  // the way it points, when not the natural one
    };

    bool ReadTrunk(const std::string& word, Script& script);
    bool ReadBat(const std::string& word, Script& script);
    bool ReadFoot(std::string_view word, Side side, Script& script);
    bool ReadArm(std::string_view word, Side side, Script& script);
    bool ReadPair(const std::string& word, Script& script);
    void LetGo(Side side);
    void MoveRoot(Vec3 to);

    Stance stance_;
    std::array<Arm, 2> arms_;
    bool batGivenByMiddle_ = false;
};

}  // namespace wick::bake
