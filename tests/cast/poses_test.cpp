// Checks of every frame of every baked clip.

#include "scenes/cast.h"
#include "scenes/cast/repertoire.h"
#include "support/engine/test_engine.h"

namespace wick::game::cast {
namespace {

// Walks the baked clips frame by frame and measures the body in each pose. ExpectAtMost drives
// most tests: it hands a Frame to the test's measure, keeps the worst value per clip and fails
// above the limit. A measure returns 0 to leave a clip out, so limits must not be negative. A
// Frame only refers to its clip and motion, so it must not outlive the repertoire's entry.
struct Frame {
    Vec3 At(std::string_view bone) const { return BonePoseAt(motion, bone, Seconds()).position; }
    float Seconds() const { return static_cast<float>(number) / anim::kMotionRate; }

    const std::string& clip;
    const anim::Motion& motion;
    int number;
};

/// Fails once for each clip in which `measure` rises above `limit`, naming its worst frame.
void ExpectAtMost(float limit, std::string_view what, const std::function<float(const Frame&)>& measure) {
    for (const auto& [name, motion] : Repertoire().motions) {
        // The start lies far below real measures, so frame 0 replaces it, and a clip without
        // frames passes.
        std::pair worst{-1e9f, 0};
        for (int frame = 0; frame < motion->FrameCount(); ++frame) {
            const float value = measure({name, *motion, frame});
            // NaN compares false with everything and would slip under the limit, so it counts as
            // 1e9 and fails. Pairs compare by value and then by frame, so a tie names the later
            // frame.
            worst = std::max(worst, {std::isnan(value) ? 1e9f : value, frame});
        }
        if (worst.first > limit)
            ADD_FAILURE() << fmt::format("{} frame {}: {} {:.3f}", name, worst.second, what, worst.first);
    }
}

bool IsStroke(const anim::Motion& motion) {
    return motion.marks.contains("BallHitFrameEvent");
}

// Projects the point onto the line and measures to the foot. From (0,0,0) to (2,0,0) with the
// point (1,3,0), the share is 2 / 4 = 0.5, the foot (1,0,0) and the distance 3. The two ends must
// differ, or this divides by zero.
float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    return Distance(point, Lerp(from, to, Dot(point - from, to - from) / (to - from).LengthSquared()));
}

struct Poses : testing::Test {
    test::TestEngine engine;
};

TEST_F(Poses, BothHandsStayOnTheHandleThroughEveryStroke) {
    const anim::Skeleton& skeleton = Repertoire().skeleton;
    const int bat = skeleton.IndexOf("bat_R");
    constexpr float kHandsApart = 0.10f, kTopHandToMiddle = 0.564f;
    ExpectAtMost(0.015f, "a hand is off the handle by", [&](const Frame& frame) {
        if (!IsStroke(frame.motion) && !frame.clip.ends_with("_return") && frame.clip != "Batsman@Idle_Tap")
            return 0.0f;
        // The worst of three errors counts, and the absolute values make too near as bad as too
        // far: bat_L and bat_R 0.12 apart give 0.02, which fails.
        return std::max({Distance(frame.motion.JointAt(bat, frame.Seconds()).position, skeleton.BindPose(bat).position),
                         std::abs(Distance(frame.At("bat_L"), frame.At("bat_R")) - kHandsApart),
                         std::abs(Distance(frame.At("bat_L"), frame.At("middle_R")) - kTopHandToMiddle)});
    });
}

TEST_F(Poses, BatNeverPassesThroughTheHeadOrTheTrunk) {
    ExpectAtMost(0, "the bat is in the body by", [](const Frame& frame) {
        if (!frame.clip.starts_with("Batsman@")) return 0.0f;
        const Vec3 head = (BonePoseAt(frame.motion, "head", frame.Seconds()) * anim::JointPose{kUp * 0.12f}).position;
        const auto clearance = [&](Vec3 centre) {
            return DistanceToSegment(centre, frame.At("bat_R"), frame.At("middle_R"));
        };
        // Turns a least clearance of 0.14 into a measure with limit 0: a clearance of 0.10 gives
        // 0.04 and fails.
        return 0.14f - std::min({clearance(head), clearance(frame.At("chest")), clearance(frame.At("hips"))});
    });
}

TEST_F(Poses, BatMeetsTheBallWhereADeliveryCanPass) {
    for (const auto& [name, motion] : Repertoire().motions) {
        if (!IsStroke(*motion)) continue;
        const Vec3 point = HitPointOf(name);
        EXPECT_TRUE(point.x > -0.2f && point.x < 1.15f && point.y > 0.15f && point.y < 1.75f && point.z > -0.5f &&
                    point.z < 1.1f)
            << fmt::format("{} at ({:.2f}, {:.2f}, {:.2f})", name, point.x, point.y, point.z);
    }
}

TEST_F(Poses, NothingSinksIntoTheGround) {
    constexpr struct {
        const char* bone;
        float lowest;
    } kJoints[] = {{"toes_L", 0.015f},   {"toes_R", 0.015f},   {"shin_L", 0.035f}, {"shin_R", 0.035f}, {"hips", 0.14f},
                   {"forearm_L", 0.02f}, {"forearm_R", 0.02f}, {"palm_L", 0.02f},  {"palm_R", 0.02f},  {"head", 0.15f}};
    for (const auto& joint : kJoints) {
        ExpectAtMost(0, fmt::format("{} is too low by", joint.bone),
                     [&](const Frame& frame) { return joint.lowest - frame.At(joint.bone).y; });
    }
}

TEST_F(Poses, PlantedFeetDoNotSlideInAStrokeOrASignal) {
    constexpr float kPlanted = 0.037f;  // the height of the toes' joint, and a hair more
    for (const char* toes : {"toes_L", "toes_R"}) {
        ExpectAtMost(0.025f, fmt::format("{} slides by", toes), [&](const Frame& frame) {
            if (!IsStroke(frame.motion) && !frame.clip.starts_with("Umpire@")) return 0.0f;
            // At frame 0 the earlier frame is number -1, so the pose is asked for at a time below
            // zero.
            const Vec3 now = frame.At(toes), before = Frame{frame.clip, frame.motion, frame.number - 1}.At(toes);
            // Both frames must be low to count, so a foot that is landing or lifting may move
            // freely.
            return now.y < kPlanted && before.y < kPlanted ? Distance(now, before) : 0;
        });
    }
}

TEST_F(Poses, NoLimbFlipsBetweenFrames) {
    for (const char* name : {"upperarm_L", "upperarm_R", "forearm_L", "forearm_R", "thigh_L", "thigh_R", "head"}) {
        const int bone = Repertoire().skeleton.IndexOf(name);
        ExpectAtMost(100, fmt::format("{} turns by", name), [&](const Frame& frame) {
            return Angle(frame.motion.JointAt(bone, frame.Seconds()).rotation,
                         frame.motion.JointAt(bone, frame.Seconds() - 1 / anim::kMotionRate).rotation);
        });
    }
}

TEST_F(Poses, BowlingArmComesOverStraight) {
    constexpr int kFramesBeforeRelease = 4;
    ExpectAtMost(15, "the elbow is bent by", [](const Frame& frame) {
        const auto release = frame.motion.marks.find("Release");
        if (release == frame.motion.marks.end()) return 0.0f;
        // With the release at frame 20, frames 16 to 20 are measured, both ends included.
        if (frame.number < release->second - kFramesBeforeRelease || frame.number > release->second) return 0.0f;
        // The angle lies between the directions of the upper arm and the forearm, so a straight
        // arm gives 0.
        return Angle(frame.At("forearm_R") - frame.At("upperarm_R"), frame.At("hand_R") - frame.At("forearm_R"));
    });
}

}  // namespace
}  // namespace wick::game::cast
