/*
 * Builds the skeleton from a script of `bone` entries, each with a name, a parent, an offset and
 * an optional spread. Only the right side is written down; a bone ending in "_R" gets a mirrored
 * left one straight after it.
 */
#include "bake/figure/body_plan.h"

#include <fmt/format.h>

#include <stdexcept>

#include "bake/figure/script.h"

namespace wick::bake {
namespace {

std::string OnTheLeft(std::string name) {
    // Names without the suffix pass unchanged, so both sides can hang from one central parent.
    if (name.ends_with("_R")) name.back() = 'L';
    return name;
}

}  // namespace

BodyPlan::BodyPlan(const std::filesystem::path& file) {
    Script script(file);
    while (!script.AtEnd()) {
        if (script.Word() != "bone") script.Fail("expected \"bone\"");
        const std::string name = script.Word();
        const std::string parent = script.Word();
        const Vec3 offset = script.Point();
        const float spread = script.Accept("spread") ? script.Number() : 0;

        Add(name, parent, offset, spread);
        if (!name.ends_with("_R")) continue;
        Add(OnTheLeft(name), OnTheLeft(parent), offset * Vec3{-1, 1, 1}, -spread);
        // Add makes each bone its own twin. Swapping turns twins 5 and 6 into 6 and 5, while
        // central bones keep themselves.
        std::swap(skeleton.bones[Bone(name)].twin, skeleton.bones.back().twin);
    }
}

void BodyPlan::Add(std::string name, std::string_view parentName, Vec3 offset, float spread) {
    // A parent must come before its children, or this lookup throws.
    const int parent = parentName == "-" ? -1 : Bone(parentName);
    const JointPose frame =
        (parent < 0 ? JointPose{} : BindFrame(parent)) * JointPose{offset, TurnAbout(kForward, spread)};
    // `offsets` has not grown yet, so its size is this bone's index.
    skeleton.bones.push_back({std::move(name), parent, static_cast<int>(offsets.size()), frame.position});
    offsets.push_back(offset);
    bindTurns.push_back(frame.rotation);
}

int BodyPlan::Bone(std::string_view name) const {
    const int bone = skeleton.IndexOf(name);
    if (bone < 0) throw std::runtime_error(fmt::format("The skeleton has no bone \"{}\"", name));
    return bone;
}

int BodyPlan::Bone(std::string_view name, Side side) const {
    return Bone(std::string(name) + (side == kRightSide ? "_R" : "_L"));
}

}  // namespace wick::bake
