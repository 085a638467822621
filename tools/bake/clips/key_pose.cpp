/*
 * Reads the words of a written pose into a stance and into notes on each arm, then solves both
 * into a Stance that stands by itself. Words act at once on the state left by earlier ones, so
 * their order counts: feet are placed from the current root, and whichever of the bat, arm, hand
 * and swing words comes last governs an arm. Resolve works on a copy and poses trial puppets, so
 * reading can go on after it.
 */
#include "bake/clips/key_pose.h"

#include "bake/clips/limb.h"

namespace wick::bake {
namespace {

constexpr float kPalmBeyondWrist = 0.08f;

Vec3 ReadAngles(Script& script) {
    return {script.Number(), script.NumberOr(0), script.NumberOr(0)};
}

ArmAngles ReadArmAngles(Script& script) {
    return {script.Number(), script.Number(), script.Number(), script.NumberOr(0)};
}

}  // namespace

// Whole words are tried first; what is left needs a side letter, so lfoot is read as foot on the
// left. An empty word fails the letter test and returns false.
bool KeyPose::Read(const std::string& word, Script& script) {
    if (ReadTrunk(word, script) || ReadBat(word, script) || ReadPair(word, script)) return true;
    if (word[0] != 'l' && word[0] != 'r') return false;
    const Side side = word[0] == 'r' ? kRightSide : kLeftSide;
    return ReadFoot(word.substr(1), side, script) || ReadArm(word.substr(1), side, script);
}

bool KeyPose::ReadTrunk(const std::string& word, Script& script) {
    if (word == "root") {
        // Braces fix the order of the calls, x before z; as arguments in parentheses the two could
        // be read either way round.
        MoveRoot({script.Length(), 0, script.Length()});
        stance_.rootYaw = script.NumberOr(stance_.rootYaw);
    } else if (word == "hips") {
        stance_.hips = script.Point();
        if (script.AtNumber()) stance_.hipsAngles = ReadAngles(script);
    } else if (word == "chest") {
        stance_.chestAngles = ReadAngles(script);
    } else if (word == "head") {
        stance_.headAngles = ReadAngles(script);
    } else if (word == "stride") {
        stance_.stride = script.Number();
    } else {
        return false;
    }
    return true;
}

/// Planted feet stay behind; striding ones come along.
void KeyPose::MoveRoot(Vec3 to) {
    // Tests the stride as it stands when the root is read, so a stride written after the root in
    // the same key comes too late for it.
    if (stance_.stride > 0) {
        for (FootStance& foot : stance_.feet) foot.at += to - stance_.root;
    }
    stance_.root = to;
}

bool KeyPose::ReadBat(const std::string& word, Script& script) {
    if (word != "bat" && word != "strike") return false;
    // Only noted here, because turning the middle into the grip needs the body plan, which Resolve
    // has.
    batGivenByMiddle_ = word == "strike";
    stance_.bat = {script.Point(), script.Triple().Normalized(), script.Triple().Normalized()};
    for (const Side side : kSides) {
        // LetGo clears the grip, so it has to come before the grip is set.
        LetGo(side);
        stance_.arms[side].grip = 1;
    }
    return true;
}

bool KeyPose::ReadFoot(std::string_view word, Side side, Script& script) {
    FootStance& foot = stance_.feet[side];
    if (word == "foot") {
        // A yaw left out keeps the old one, while the last two numbers fall back to 0. The point
        // is the ankle's, so the next line moves it to the ball, using the new yaw.
        foot = {stance_.root + script.Point(), script.NumberOr(foot.yaw), script.NumberOr(0), script.NumberOr(0)};
        foot.at += AnkleToBall(foot.yaw);
    } else if (word == "heel") {
        foot.heel = script.Number();
        foot.yaw = script.NumberOr(foot.yaw);
    } else {
        return false;
    }
    return true;
}

bool KeyPose::ReadArm(std::string_view word, Side side, Script& script) {
    ArmStance& arm = stance_.arms[side];
    if (word == "arm") {
        LetGo(side);
        arms_[side].angles = ReadArmAngles(script);
    } else if (word == "hand") {
        LetGo(side);
        arms_[side].palm = script.Point();
    } else if (word == "swing") {
        LetGo(side);
        arm.swing = 1;
    } else if (word == "elbow") {
        // LetGo forgets this direction, so it must be written after the word that places the arm
        // or the bat.
        arms_[side].elbow = script.Triple().Normalized();
    } else if (word == "wrist") {
        arm.twist = script.Number();
        arm.flex = script.NumberOr(0);
    } else if (word == "fist") {
        arm.fist = script.Number();
        arm.index = script.NumberOr(arm.fist);
    } else {
        return false;
    }
    return true;
}

bool KeyPose::ReadPair(const std::string& word, Script& script) {
    const ArmStance& right = stance_.arms[kRightSide];
    ArmStance& left = stance_.arms[kLeftSide];
    if (word == "arms" || word == "hands") {
        ReadArm(word.substr(0, word.size() - 1), kRightSide, script);
        LetGo(kLeftSide);
        // Copied before `apart` is set, which then gets opposite signs: hands 0.3 apart lie 0.15
        // to either side of the point.
        arms_[kLeftSide] = arms_[kRightSide];
        if (word == "arms") return true;
        arms_[kRightSide].apart = script.Length() / 2;
        arms_[kLeftSide].apart = -arms_[kRightSide].apart;
    } else if (word == "wrists") {
        ReadArm("wrist", kRightSide, script);
        left.twist = right.twist;
        left.flex = right.flex;
    } else if (word == "fists") {
        ReadArm("fist", kRightSide, script);
        left.fist = right.fist;
        left.index = right.index;
    } else {
        return false;
    }
    return true;
}

void KeyPose::LetGo(Side side) {
    // The angles survive, so Resolve still has a pose for an arm whose next word gives no new
    // ones.
    arms_[side] = {.angles = arms_[side].angles, .palm = {}, .apart = 0, .elbow = {}};
    stance_.arms[side].grip = 0;
    stance_.arms[side].swing = 0;
}

Stance KeyPose::Resolve(const BodyPlan& plan) const {
    Stance stance = stance_;
    if (batGivenByMiddle_) {
        // Steps back from the middle to the grip, along the offset as turned by the bat.
        stance.bat.grip -= Hanging(stance.bat.toe, stance.bat.face) * plan.offsets[plan.Bone("middle_R")];
    }
    for (const Side side : kSides) SetArm(stance.arms[side], arms_[side].angles, side, plan);

    // The chest's rotation and the place of the hands on the handle are known only once a body is
    // solved, so a first puppet supplies them.
    const Puppet rough(plan, stance);
    const Quat chest = rough.Frame("chest").rotation;
    for (const Side side : kSides) {
        const Arm& written = arms_[side];
        ArmStance& arm = stance.arms[side];
        if (arm.grip > 0) {
            // Aims the free arm at the wrist the grip produced, so easing the grip off starts from
            // the same place.
            arm = rough.Reaching(arm, rough.Frame("hand", side).position, side);
        } else if (written.palm) {
            arm = rough.Reaching(arm, *written.palm + chest * kRight * written.apart, side);
            // Pulls the aim back from palm to wrist, less for a short reach: 0.08 from 0.6 up,
            // 0.04 at 0.3. The reach therefore can't fall below 0.
            arm.reach -= kPalmBeyondWrist * std::min(arm.reach / 0.6f, 1.0f);
        }
        if (arm.grip > 0 || written.palm) arm.elbow = NaturalElbow(arm.direction, side);
        // Written from the root but kept relative to the chest, as the puppet expects.
        if (written.elbow) arm.elbow = chest.Inverse() * *written.elbow;
    }

    // A bat out of the right hand's grip is recorded where that hand carries it, so a blend to a
    // gripping pose starts there.
    if (stance.arms[kRightSide].grip == 0) {
        const JointPose carried = Puppet(plan, stance).Frame("bat_R");
        stance.bat = {carried.position, carried.rotation * -kUp, carried.rotation * kForward};
    }
    return stance;
}

}  // namespace wick::bake
