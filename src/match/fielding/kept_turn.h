#pragma once

#include <cstdint>

#include "engine/scene/node.h"

namespace wick::game {

// The last turn of a figure and the bits that it was worked out from, so that a fielder told every step to face a
// batsman who stands still is given the kept result rather than having it worked out again. A turn may read only the
// figure's local pose, his parent's world pose and its aim, and change only his local pose: the same bits then give
// the same turn, and the kept one stands in for it exactly. Each kind of turn keeps its own.
// `Aim` holds what the turn is made towards, in floats and whole numbers alone, so that it compares by its bits.
// A figure that has come to rest, whose turn leaves him as he stood, is not even compared: while his world pose has
// not been worked out anew, neither his local pose nor his parent's has changed, and the same aim leaves him alone.
template <class Aim>
class KeptTurnOf {
public:
    // Calls `turn`, unless the last call started from the same bits, whose result is then given again.
    template <class Turn>
    void Towards(Node& figure, const Aim& aim, Turn&& turn) {
        if (isAtRest_ && BitIdentical(aim, restingAim_) && IsUnmovedSinceRest(figure)) return;
        const Start start = StartOf(figure, aim);
        if (isKept_ && start.hasParent == last_.hasParent && BitIdentical(start.numbers, last_.numbers)) {
            figure.SetLocalPose(result_);
        } else {
            turn();
            last_ = start;
            result_ = figure.LocalPose();
            isKept_ = true;
        }
        isAtRest_ = BitIdentical(last_.numbers.local, result_);
        if (isAtRest_) {
            restingAim_ = aim;
            restingPoseCount_ = CurrentPoseCount(figure);
        }
    }

private:
    static uint64_t CurrentPoseCount(const Node& figure) {
        figure.WorldPose();
        return figure.WorldPoseCount();
    }
    bool IsUnmovedSinceRest(const Node& figure) const { return CurrentPoseCount(figure) == restingPoseCount_; }

    // What a figure at rest is tested by comes first, so that the test reads as few cache lines as it can.
    bool isAtRest_ = false;  // the last call left him as it found him, at restingPoseCount_
    Aim restingAim_{};
    uint64_t restingPoseCount_ = 0;

    struct Numbers {
        Pose local;
        Pose parentWorld;  // the identity for a root
        Aim aim;
    };
    struct Start {
        bool hasParent = false;
        Numbers numbers;
    };

    static Start StartOf(const Node& figure, const Aim& aim) {
        const Ref<Node> parent = figure.Parent();
        return {bool(parent), {figure.LocalPose(), parent ? parent->WorldPose() : Pose{}, aim}};
    }

    Start last_;
    Pose result_;
    bool isKept_ = false;
};

// A turn towards one point.
using KeptTurn = KeptTurnOf<Vec3>;

}  // namespace wick::game
