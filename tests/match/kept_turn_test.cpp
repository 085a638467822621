#include "match/fielding/kept_turn.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>

#include "support/engine/test_engine.h"

namespace wick::game {
namespace {

std::array<uint32_t, 10> Bits(const Pose& pose) {
    return std::bit_cast<std::array<uint32_t, 10>>(pose);
}

// Two figures, alike in every bit, given the same turns: one through kept turns, one always worked out.
struct KeptTurns : testing::Test {
    // A tenth of the way round to face the point, as a fielder turns each step.
    static void Turn(Node& figure, Vec3 point) {
        const Vec3 towards = (point - figure.Position()).WithY(0);
        figure.SetRotation(Slerp(figure.Rotation(), Quat::LookRotation(towards), 0.1f));
    }
    static void Face(Node& figure, Vec3 point) { figure.LookAt(point.WithY(figure.Position().y)); }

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

    test::TestEngine engine;
    Node& keptBase = Node::Create("kept base").SetPosition({1, 0, 2}).SetEuler({0, 30, 0});
    Node& alwaysBase = Node::Create("always base").SetPosition({1, 0, 2}).SetEuler({0, 30, 0});
    Node& kept = keptBase.AddChild("kept", {3, 0, 1});
    Node& always = alwaysBase.AddChild("always", {3, 0, 1});
    Vec3 point{-4, 1, 9};
    KeptTurn facing, turning;
    int worked = 0;
};

TEST_F(KeptTurns, AKeptTurnIsTheOneWorkedOutAndIsWorkedOutAgainAfterAnyChange) {
    const struct {
        const char* change;
        std::function<void()> make;
        bool isWorkedOut;
    } cases[] = {
        {"nothing", [] {}, false},
        {"the point moves", [&] { point.x += 0.5f; }, true},
        {"the figure moves", [&] { kept.Translate(kRight), always.Translate(kRight); }, true},
        {"the parent turns", [&] { keptBase.Rotate(kUp * 5), alwaysBase.Rotate(kUp * 5); }, true},
        {"something else turns the figure", [&] { kept.Rotate(kUp * 40), always.Rotate(kUp * 40); }, true},
        {"the figure becomes a root", [&] { kept.SetParent({}), always.SetParent({}); }, true},
        {"nothing again", [] {}, false},
    };
    TurnBoth();
    for (const auto& [change, make, isWorkedOut] : cases) {
        SCOPED_TRACE(change);
        TurnBoth();  // the second of two turns from the same bits is the kept one
        make();
        worked = 0;
        TurnBoth();
        EXPECT_EQ(Bits(kept.WorldPose()), Bits(always.WorldPose()));
        EXPECT_EQ(worked > 0, isWorkedOut);
    }
}

}  // namespace
}  // namespace wick::game
