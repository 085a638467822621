#pragma once

#include "engine/scene/node.h"

namespace wick::game {

// The last turn of a figure and the bits that it was worked out from, so that a fielder told every step to face a
// batsman who stands still is given the kept result rather than having it worked out again. A turn may read only the
// figure's local pose, his parent's world pose and its aim, and change only his local pose: the same bits then give
// the same turn, and the kept one stands in for it exactly. Each kind of turn keeps its own.
// `Aim` holds what the turn is made towards, in floats and whole numbers alone, so that it compares by its bits.
template <class Aim>
class KeptTurnOf {
public:
    // Calls `turn`, unless the last call started from the same bits, whose result is then given again.
    template <class Turn>
    void Towards(Node& figure, const Aim& aim, Turn&& turn) {
        const Start start = StartOf(figure, aim);
        if (isKept_ && start.hasParent == last_.hasParent && BitIdentical(start.numbers, last_.numbers)) {
            figure.SetLocalPose(result_);
            return;
        }
        turn();
        last_ = start;
        result_ = figure.LocalPose();
        isKept_ = true;
    }

private:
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
