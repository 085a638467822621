#include "match/fielding/kept_turn.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <span>

#include "support/engine/test_engine.h"

namespace wick::game {
namespace {

std::array<uint32_t, 10> Bits(const Pose& pose) {
    return std::bit_cast<std::array<uint32_t, 10>>(pose);
}

// Two figures, alike in every bit, given the same turns: one through kept turns, one always worked out.
struct TwinFigures : testing::Test {
    struct Case {
        const char* change;
        std::function<void()> make;
        bool isWorkedOut;
    };

    // A tenth of the way round to face the point, as a fielder turns each step.
    static void Turn(Node& figure, Vec3 point) {
        const Vec3 towards = (point - figure.Position()).WithY(0);
        figure.SetRotation(Slerp(figure.Rotation(), Quat::LookRotation(towards), 0.1f));
    }
    static void Face(Node& figure, Vec3 point) { figure.LookAt(point.WithY(figure.Position().y)); }

    // After each change, the turn from the same bits as the one before it is the kept one, and the turn after the
    // change is worked out exactly when the case says; either way both figures end alike.
    void Expect(std::span<const Case> cases, const std::function<void()>& turnBoth) {
        turnBoth();
        for (const auto& [change, make, isWorkedOut] : cases) {
            SCOPED_TRACE(change);
            turnBoth();
            make();
            worked = 0;
            turnBoth();
            EXPECT_EQ(Bits(kept.WorldPose()), Bits(always.WorldPose()));
            EXPECT_EQ(worked > 0, isWorkedOut);
        }
    }

    test::TestEngine engine;
    Node& keptBase = Node::Create("kept base").SetPosition({1, 0, 2}).SetEuler({0, 30, 0});
    Node& alwaysBase = Node::Create("always base").SetPosition({1, 0, 2}).SetEuler({0, 30, 0});
    Node& kept = keptBase.AddChild("kept", {3, 0, 1});
    Node& always = alwaysBase.AddChild("always", {3, 0, 1});
    int worked = 0;
};

// Facing a point square, then easing round to it, each as its own kept turn.
struct KeptTurns : TwinFigures {
    void TurnBoth() {
        facing.Towards(kept, point, [&] {
            ++worked;
            Face(kept, point);
        });
        turning.Towards(kept, point, [&] {
            ++worked;
            Turn(kept, point);
        });
        Face(always, point);
        Turn(always, point);
    }

    Vec3 point{-4, 1, 9};
    KeptTurn facing, turning;
};

TEST_F(KeptTurns, AKeptTurnIsTheOneWorkedOutAndIsWorkedOutAgainAfterAnyChange) {
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"the point moves", [&] { point.x += 0.5f; }, true},
        {"the figure moves", [&] { kept.Translate(kRight), always.Translate(kRight); }, true},
        {"the parent turns", [&] { keptBase.Rotate(kUp * 5), alwaysBase.Rotate(kUp * 5); }, true},
        {"something else turns the figure", [&] { kept.Rotate(kUp * 40), always.Rotate(kUp * 40); }, true},
        {"the figure becomes a root", [&] { kept.SetParent({}), always.SetParent({}); }, true},
        {"nothing again", [] {}, false},
    };
    Expect(cases, [&] { TurnBoth(); });
}

// A step that faces one point square and then eases round to another, made as one kept turn, against the same two
// turns always worked out.
struct KeptStepTurns : TwinFigures {
    struct Aim {
        Vec3 faced;
        Vec3 eased;
        uint32_t turns = 0;  // 1: faces, 2: eases
    };

    void Step() {
        const Aim aim{.faced = faces ? faced : Vec3{},
                      .eased = eases ? eased : Vec3{},
                      .turns = (faces ? 1u : 0u) | (eases ? 2u : 0u)};
        step.Towards(kept, aim, [&] {
            ++worked;
            if (faces) Face(kept, faced);
            if (eases) Turn(kept, eased);
        });
        if (faces) Face(always, faced);
        if (eases) Turn(always, eased);
    }

    Vec3 faced{-4, 1, 9};
    Vec3 eased{-4, 1, 9};
    bool faces = true, eases = true;
    KeptTurnOf<Aim> step;
};

TEST_F(KeptStepTurns, AKeptStepIsTheOneWorkedOutAndIsWorkedOutAgainAfterAnyChange) {
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"the faced point moves", [&] { faced.z += 0.5f; }, true},
        {"the eased point moves", [&] { eased.x -= 2; }, true},
        {"he faces alone", [&] { eases = false; }, true},
        {"he goes on facing alone", [] {}, false},
        {"he eases alone", [&] { faces = false, eases = true; }, true},
        {"he faces again", [&] { faces = true; }, true},
        {"the figure moves", [&] { kept.Translate(kRight), always.Translate(kRight); }, true},
        {"the parent turns", [&] { keptBase.Rotate(kUp * 5), alwaysBase.Rotate(kUp * 5); }, true},
        {"nothing again", [] {}, false},
    };
    Expect(cases, [&] { Step(); });
}

}  // namespace
}  // namespace wick::game
