/*
 * Decodes the packed motions of the figures and answers questions about them: a motion by name,
 * the time of a mark, the pose of a bone, the ground speed of a stride. The lookups by name and
 * the bone poses all draw on the one LoadedMotions that PerRun hands out.
 */
#include "scenes/cast/repertoire.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/per_run.h"
#include "engine/storage/assets.h"

namespace wick::game::cast {
namespace {

constexpr const char* kMotionsPath = "Cast/people";
constexpr float kPlanted = 0.037f;  // metres: the height of the toes' joint on the ground, and a hair more

struct LoadedMotions {
    LoadedMotions() {
        auto decoded = anim::DecodeMotions(Assets::Read(kMotionsPath, ".motions").value_or(""));
        if (!decoded) throw std::runtime_error(fmt::format("The motions \"{}\" are missing or damaged", kMotionsPath));
        motions = std::move(*decoded);
        // Has to follow the move, which fills the library. It is a copy, so its holders do not
        // depend on the library's own.
        skeleton = std::make_shared<const anim::Skeleton>(motions.skeleton);
    }

    anim::MotionLibrary motions;
    std::shared_ptr<const anim::Skeleton> skeleton;
};

const std::shared_ptr<const anim::Motion>& Find(std::string_view name) {
    const auto found = Repertoire().motions.find(name);
    if (found == Repertoire().motions.end()) throw std::runtime_error(fmt::format("There is no motion \"{}\"", name));
    return found->second;
}

}  // namespace

const anim::MotionLibrary& Repertoire() {
    return PerRun<LoadedMotions>().motions;
}

std::shared_ptr<const anim::Skeleton> HumanSkeleton() {
    return PerRun<LoadedMotions>().skeleton;
}

const anim::Motion& MotionNamed(std::string_view name) {
    return *Find(name);
}

float TimeOfMark(const anim::Motion& motion, std::string_view mark) {
    const auto found = motion.marks.find(mark);
    if (found == motion.marks.end()) throw std::runtime_error(fmt::format("The motion has no mark \"{}\"", mark));
    return static_cast<float>(found->second) / anim::kMotionRate;
}

anim::ClipRef NewClip(std::string_view name) {
    return anim::Clip::FromMotion(std::string(name), Find(name));
}

anim::JointPose BonePoseAt(const anim::Motion& motion, std::string_view bone, float seconds) {
    const anim::Skeleton& skeleton = Repertoire().skeleton;
    anim::JointPose pose;
    // Goes from the bone up to the root, putting each parent's pose in front: foot * toes, then
    // shin * foot * toes. A negative parent ends it. The motion's own root travel is not included.
    for (int i = skeleton.IndexOf(bone); i >= 0; i = skeleton.bones[i].parent) pose = motion.JointAt(i, seconds) * pose;
    return pose;
}

float StrideSpeed(const anim::Motion& motion) {
    float travel = 0, seconds = 0;
    for (const char* toes : {"toes_L", "toes_R"}) {
        for (int frame = 1; frame < motion.FrameCount(); ++frame) {
            const float now = static_cast<float>(frame) / anim::kMotionRate, before = now - 1 / anim::kMotionRate;
            const Vec3 from = BonePoseAt(motion, toes, before).position, to = BonePoseAt(motion, toes, now).position;
            // Both ends of the step must be low, so the frames in which a foot lands or lifts
            // count in neither sum. A foot that slides from z 0.30 to 0.20 adds 0.10 m and one
            // frame. With both feet down, distance and time are both counted twice, which leaves
            // the average right.
            if (from.y >= kPlanted || to.y >= kPlanted) continue;
            travel += from.z - to.z;
            seconds += 1 / anim::kMotionRate;
        }
    }
    return seconds > 0 ? travel / seconds : 0;
}

}  // namespace wick::game::cast
