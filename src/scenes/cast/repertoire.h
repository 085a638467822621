#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/clip.h"
#include "engine/animation/motion.h"

namespace wick::game::cast {

/// The skeleton and every baked motion, read once a run. Throws when the packed file is missing or damaged.
const anim::MotionLibrary& Repertoire();
std::shared_ptr<const anim::Skeleton> HumanSkeleton();

/// These throw for an unknown name.
const anim::Motion& MotionNamed(std::string_view name);
/// Seconds from a motion's start to one of its marks.
float TimeOfMark(const anim::Motion& motion, std::string_view mark);
/// A new clip of that motion, with no events.
anim::ClipRef NewClip(std::string_view name);

/// Metres a second that a loop of strides carries the figure: the speed at which a planted foot passes back under him.
/// 0 for a motion in which no foot is planted.
float StrideSpeed(const anim::Motion& motion);

/// Of a bone at a moment of a motion, in the model's space.
anim::JointPose BonePoseAt(const anim::Motion& motion, std::string_view bone, float seconds);

}  // namespace wick::game::cast
