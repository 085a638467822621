#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/look_ahead.h"
#include "engine/physics/raycast.h"
#include "support/engine/test_engine.h"

namespace wick::physics {
namespace {

using Events = std::vector<std::string>;

constexpr float kRadius = 0.05f;
constexpr Material kLively{.bounciness = 0.6f, .friction = 0.3f, .rollingResistance = 0.05f};

struct Recorder : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override {
        events.push_back("enter " + other.node().Name());
        if (onEnter) onEnter();
    }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.node().Name()); }
    void OnCollisionEnter(const Collision& hit) override { events.push_back("hit " + hit.collider.node().Name()); }

    Events events;
    std::function<void()> onEnter;
};

class Physics : public ::testing::Test {
protected:
    Physics() {
        auto& sphere = ball.Add<SphereCollider>();
        sphere.radius = kRadius;
        sphere.material = kLively;
    }

    static BoxCollider& Box(std::string name, Vec3 centre, Vec3 size, bool isTrigger) {
        auto& box = Node::Create(std::move(name)).SetPosition(centre).Add<BoxCollider>();
        box.size = size;
        box.isTrigger = isTrigger;
        box.material = kLively;
        return box;
    }
    static BoxCollider& Ground() { return Box("ground", {0, -1, 0}, {400, 2, 400}, false); }

    void Launch(Vec3 from, Vec3 velocity) {
        ball.SetPosition(from);
        body.SetVelocity(velocity);
        heard.events.clear();
    }

    test::TestEngine engine;
    Node& ball = Node::Create("ball");
    Body& body = ball.Add<Body>();
    Recorder& heard = ball.Add<Recorder>();
};

TEST_F(Physics, BounceRisesToTheSquareOfTheBounciness) {
    Ground();
    Launch({0, 10 + kRadius, 0}, {});
    ASSERT_TRUE(engine.StepUntil([&] { return body.Velocity().y > 0; }));
    ASSERT_TRUE(engine.StepUntil([&] { return body.Velocity().y <= 0; }));
    EXPECT_NEAR(ball.Position().y - kRadius, 10 * 0.6f * 0.6f, 0.15f);
}

TEST_F(Physics, FastBallPassesNeitherAThinTriggerNorATurnedWall) {
    body.useGravity = false;
    Box("stumps", {0, 0, 5}, {0.23f, 0.71f, 0.04f}, true);
    Box("wall", {0, 0, 10}, {20, 20, 0.01f}, false).node().SetEuler({0, 45, 0});

    for (int start = 0; start < 24; ++start) {
        SCOPED_TRACE(start);
        body.SetAngularVelocity({});
        Launch({0.1f, 0, -0.05f * static_cast<float>(start)}, {0, 0, 60});
        engine.Step(9);
        EXPECT_EQ(heard.events, (Events{"enter stumps", "exit stumps", "hit wall"}));
        EXPECT_LT(body.Velocity().x, 0);
    }
}

TEST_F(Physics, StoppingTheBallInOneTriggerSparesTheNextOnItsPath) {
    body.useGravity = false;
    Box("stumps", {0, 0, 0.9f}, {1, 1, 0.1f}, true);
    Box("bat", {0, 0, 0.4f}, {1, 1, 0.1f}, true);
    heard.onEnter = [&] { body.SetVelocity({}); };

    Launch({}, {0, 0, 60});
    engine.Step(5);
    EXPECT_EQ(heard.events, Events{"enter bat"});
    EXPECT_NEAR(ball.Position().z, 0.3f, 0.01f);
}

TEST_F(Physics, LookAheadFollowsTheBodyExactlyUntilItComesToRest) {
    const BoxCollider& ground = Ground();
    body.drag = 0.15f;
    Launch({0, 1, 9}, {12, 9, -20});
    LookAhead ahead{body.CurrentMotion(), body.Properties(), {{ground.WorldShape(), ground.material}}};
    OnPhase(Phase::Physics).Add([&] { ahead.Step(kFixedStep); });

    ASSERT_TRUE(engine.StepUntil([&] { return body.Velocity().Length() == 0; }));
    EXPECT_EQ(Distance(ball.Position(), ahead.motion.position), 0);
    EXPECT_NEAR(ball.Position().y, kRadius, kSkin);

    const Vec3 rest = ball.Position();
    engine.Step(30);
    EXPECT_EQ(ball.Position(), rest);
}

TEST_F(Physics, ForcesActOnceAtTheNextStepAndNeverOnAKinematicBody) {
    body.useGravity = false;
    body.mass = 2;
    body.AddForce({100, 0, 0}, ForceMode::Force);
    body.AddForce({0, 100, 0}, ForceMode::Acceleration);
    body.AddForce({0, 0, 3}, ForceMode::VelocityChange);
    EXPECT_EQ(body.Velocity(), Vec3{});
    engine.Step(3);
    EXPECT_EQ(body.Velocity(), (Vec3{1, 2, 3}));

    body.SetKinematic(true);
    body.AddForce(kUp, ForceMode::VelocityChange);
    body.SetKinematic(false);
    engine.Step();
    EXPECT_EQ(body.Velocity(), Vec3{});
}

TEST_F(Physics, WallMovedWhileTheBallIsHeldIsMetWhereItNowStands) {
    body.useGravity = false;
    BoxCollider& wall = Box("wall", {0, 0, 10}, {20, 20, 0.1f}, false);
    Launch({}, {0, 0, 30});
    engine.Step(3);

    body.SetKinematic(true);
    engine.Step(3);
    wall.node().SetPosition({0, 0, 3});
    engine.Step(3);

    body.SetKinematic(false);
    Launch({}, {0, 0, 30});
    engine.Step(5);
    EXPECT_EQ(heard.events, Events{"hit wall"});
    EXPECT_LT(ball.Position().z, 3);
}

// Every body of a step meets the shapes as they stood when it began, even after a listener has moved one.
TEST_F(Physics, SolidMovedByAListenerCountsFromTheNextStep) {
    body.useGravity = false;
    BoxCollider& wall = Box("wall", {0, 0, 10}, {20, 20, 0.01f}, false);
    Recorder& gate = Box("gate", {5, 0, 0}, kOne, true).node().Add<Recorder>();
    gate.onEnter = [&] { wall.node().SetPosition({0, 0, 0.3f}); };
    Node& fielder = Node::Create("fielder").SetPosition({5, 0, 0});
    fielder.Add<Body>(true);
    fielder.Add<SphereCollider>();
    body.SetEnabled(false);
    body.SetEnabled(true);  // so that the ball moves after the fielder

    Launch({}, {0, 0, 30});
    engine.Step();
    EXPECT_EQ(gate.events, Events{"enter fielder"});
    EXPECT_EQ(heard.events, Events{});
    EXPECT_GT(ball.Position().z, 0.3f);
}

// The world keeps its list of triggers through a step, so one that a listener makes must still be seen by the bodies
// that come after it in the same step.
TEST(PhysicsListener, TriggerMadeInAStepIsEnteredByTheBodiesTestedAfterIt) {
    const auto box = [](std::string name, Vec3 centre, bool isTrigger) -> BoxCollider& {
        auto& made = Node::Create(std::move(name)).SetPosition(centre).Add<BoxCollider>();
        made.isTrigger = isTrigger;
        return made;
    };
    // Each sets the scene up and gives what the listener is to do.
    const auto turnSolid = [&]() -> std::function<void()> {
        BoxCollider& solid = box("made", {0, 0, 10}, false);
        return [&solid] { solid.isTrigger = true; };
    };
    const auto switchOn = [&]() -> std::function<void()> { return [&] { box("made", {0, 0, 10}, true); }; };
    const struct {
        const char* change;
        std::function<std::function<void()>()> setUp;
    } cases[] = {
        {"a solid turned into a trigger", turnSolid},
        {"a trigger switched on", switchOn},
    };
    for (const auto& [change, setUp] : cases) {
        SCOPED_TRACE(change);
        test::TestEngine engine;
        const std::function<void()> make = setUp();
        Node& fielder = Node::Create("fielder").SetPosition({5, 0, 0});
        fielder.Add<Body>(true);
        fielder.Add<SphereCollider>();
        Node& ball = Node::Create("ball").SetPosition({0, 0, 10});
        ball.Add<SphereCollider>().radius = kRadius;
        ball.Add<Body>(true);  // after the fielder's, so that it is tested after him
        const Recorder& heard = ball.Add<Recorder>();
        Recorder& gate = box("gate", {5, 0, 0}, true).node().Add<Recorder>();
        gate.onEnter = make;

        engine.Step();
        EXPECT_EQ(gate.events, Events{"enter fielder"});
        EXPECT_EQ(heard.events, Events{"enter made"});
    }
}

// The world lists its triggers again only when one is turned solid or back, so each turn must show at the next step,
// for a body placed in the collider and for one that moves into it.
TEST_F(Physics, ColliderTurnedIntoATriggerOrBackIsTakenAsItNowIsAtTheNextStep) {
    body.useGravity = false;
    BoxCollider& box = Box("box", {0, 0, 2}, kOne, true);
    const struct {
        const char* turn;
        bool kinematic;
        bool isTrigger;
        Events expected;
    } cases[] = {
        {"placed, stays a trigger", true, true, {"enter box"}},
        {"placed, turned solid", true, false, {"enter box", "exit box"}},
        {"moving, stays a trigger", false, true, {"enter box", "exit box"}},
        {"moving, turned solid", false, false, {"hit box"}},
    };
    for (const auto& [turn, kinematic, isTrigger, expected] : cases) {
        SCOPED_TRACE(turn);
        box.isTrigger = true;
        body.SetKinematic(kinematic);
        Launch(kinematic ? Vec3{0, 0, 2} : Vec3{}, {});
        engine.Step();  // a placed ball is in the trigger now, and a moving one is short of it
        box.isTrigger = isTrigger;
        if (!kinematic) body.SetVelocity({0, 0, 30});
        engine.Step(kinematic ? 1 : 10);
        EXPECT_EQ(heard.events, expected);
        // Out of the box again, for the next case.
        body.SetKinematic(true);
        ball.SetPosition({0, 0, -5});
        engine.Step();
    }
}

// The world remembers which collider stands for a body until the list of colliders changes.
TEST_F(Physics, BodyIsTestedWithTheFirstOfItsCollidersThatIsSwitchedOn) {
    body.SetKinematic(true);
    auto& wide = ball.Add<SphereCollider>();
    wide.radius = 2;
    auto& narrow = *ball.Get<SphereCollider>();
    Box("zone", {0, 0, 2}, kOne, true);

    engine.Step();
    EXPECT_EQ(heard.events, Events{});
    narrow.SetEnabled(false);
    engine.Step();
    EXPECT_EQ(heard.events, Events{"enter zone"});
    narrow.SetEnabled(true);  // now after the wide one
    engine.Step();
    EXPECT_EQ(heard.events, Events{"enter zone"});
    wide.SetEnabled(false);
    engine.Step();
    EXPECT_EQ(heard.events, (Events{"enter zone", "exit zone"}));
}

// The world keeps the list of bodies that it steps until a body comes or goes.
TEST_F(Physics, BodySwitchedOnOrOffBetweenStepsCountsFromTheNextStep) {
    body.SetKinematic(true);
    const Recorder& zone = Box("zone", {0, 0, 10}, kOne, true).node().Add<Recorder>();
    engine.Step();
    Node& fielder = Node::Create("fielder").SetPosition({0, 0, 10});
    fielder.Add<SphereCollider>();
    fielder.Add<Body>(true);
    engine.Step();
    EXPECT_EQ(zone.events, Events{"enter fielder"});

    body.SetEnabled(false);
    ball.SetPosition({0, 0, 10});
    engine.Step();
    EXPECT_EQ(zone.events, Events{"enter fielder"});
    body.SetEnabled(true);
    engine.Step();
    EXPECT_EQ(zone.events, (Events{"enter fielder", "enter ball"}));
}

TEST_F(Physics, TriggersFollowAPlacedBodyAndAreSilentWhenSwitchedOff) {
    body.SetKinematic(true);
    Box("passed", {0, 0, 5}, kOne, true);
    BoxCollider& zone = Box("zone", {0, 0, 10}, kOne, true);
    const Recorder& zoneHeard = zone.node().Add<Recorder>();

    ball.SetPosition({0, 0, 10});
    engine.Step();
    zone.SetEnabled(false);
    engine.Step();
    zone.SetEnabled(true);
    engine.Step();
    ball.SetPosition({});
    engine.Step();
    body.detectCollisions = false;
    ball.SetPosition({0, 0, 10});
    engine.Step();

    EXPECT_EQ(heard.events, (Events{"enter zone", "enter zone", "exit zone"}));
    EXPECT_EQ(zoneHeard.events, (Events{"enter ball", "enter ball", "exit ball"}));
}

TEST_F(Physics, RingIsEnteredAtItsRadiusAtAnyHeight) {
    auto& ring = Node::Create("rope").Add<RingCollider>();
    ring.radius = 80;
    ring.isTrigger = true;
    float crossedAt = 0;
    heard.onEnter = [&] { crossedAt = std::hypot(ball.Position().x, ball.Position().z); };

    Launch({0, 50, 9}, {30, 20, -30});
    engine.StepSeconds(4);
    EXPECT_EQ(heard.events, Events{"enter rope"});
    EXPECT_NEAR(crossedAt, 80 - kRadius, 0.01f);
}

TEST_F(Physics, RayFindsTheNearestColliderAndTriggersOnlyOnRequest) {
    Ground();
    Box("zone", {0, 5, 15}, kOne, true);
    const Vec3 eye{0, 10, 10};
    const Vec3 gaze = Vec3{0, -1, 1}.Normalized();

    const auto solid = Raycast(eye, gaze);
    ASSERT_TRUE(solid);
    EXPECT_LT(Distance(solid->point, {0, 0, 20}), 0.01f);
    EXPECT_EQ(Raycast(eye, gaze, Triggers::Hit).value().collider->node().Name(), "zone");
    EXPECT_FALSE(Raycast(eye, kUp));
}

// A collider keeps its world shape while its node's pose and its own fields stay as they were, so a change to any of
// them must show at the next read.
TEST_F(Physics, WorldShapeFollowsEveryChangeToThePoseAboveItAndToItsFields) {
    Node& stand = Node::Create("stand");
    BoxCollider& box = Box("box", {}, kOne, true);
    box.node().SetParent(stand);
    auto& sphere = *ball.Get<SphereCollider>();
    const auto numbers = [](const Shape& shape) {
        const Vec3 forward = shape.rotation * kForward;
        return std::vector<float>{shape.centre.x,      shape.centre.y,      shape.centre.z,
                                  shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z,
                                  forward.x,           forward.z,           shape.radius};
    };
    const auto expected = [&] {
        const Pose pose = box.node().WorldPose();
        return std::vector{numbers(Shape::Box(pose.TransformPoint(box.center), pose.rotation, box.size * pose.scale)),
                           numbers(Shape::Sphere(ball.WorldPose().TransformPoint(sphere.center),
                                                 sphere.radius * std::abs(ball.WorldPose().scale.x)))};
    };
    const auto after = [&](const char* change, const std::function<void()>& make) {
        SCOPED_TRACE(change);
        const auto before = std::vector{numbers(box.WorldShape()), numbers(sphere.WorldShape())};
        make();
        const auto now = std::vector{numbers(box.WorldShape()), numbers(sphere.WorldShape())};
        EXPECT_EQ(now, expected());
        EXPECT_NE(now, before) << "the change should have changed a shape";
    };

    after("parent moved", [&] { stand.SetPosition({0, 0, 3}); });
    after("parent turned", [&] { stand.SetEuler({0, 30, 0}); });
    after("parent scaled", [&] { stand.SetLocalScale({2, 1, 1}); });
    after("node moved", [&] { box.node().SetLocalPosition({1, 0, 0}); });
    after("size", [&] { box.size = {1, 2, 3}; });
    after("center", [&] { box.center = {0, 1, 0}; });
    after("sphere radius", [&] { sphere.radius = 0.2f; });
    after("sphere's node scaled", [&] { ball.SetLocalScale({3, 3, 3}); });
}

// A step takes a collider's shape again only when its node's pose watch is raised or a field that the shape is made of
// differs, so each change must show at the next step, for both colliders that share the changed node and for the body.
TEST_F(Physics, ShapeChangedBetweenStepsIsMetWhereItNowReaches) {
    body.SetKinematic(true);
    auto& sphere = *ball.Get<SphereCollider>();
    Node& stand = Node::Create("stand");
    BoxCollider& zone = Box("zone", {}, kOne, true);
    zone.node().SetParent(stand);
    auto& core = zone.node().Add<SphereCollider>();
    core.radius = 0.1f;
    core.isTrigger = true;
    const Vec3 there{0, 0, 5};
    const Events both{"enter zone", "enter zone"};
    const struct {
        const char* change;
        std::function<void()> make;
        Events expected;
    } cases[] = {
        {"parent moved", [&] { stand.SetPosition(there); }, both},
        {"node moved", [&] { zone.node().SetLocalPosition(there); }, both},
        {"size",
         [&] {
             zone.size = {1, 1, 11};
         },
         {"enter zone"}},
        {"center", [&] { zone.center = there; }, {"enter zone"}},
        {"the body's radius", [&] { sphere.radius = 5; }, both},
        {"one switched off and on, then the node moved",
         [&] {
             core.SetEnabled(false);
             core.SetEnabled(true);
             engine.Step();
             zone.node().SetLocalPosition(there);
         },
         both},
    };
    for (const auto& [change, make, expected] : cases) {
        SCOPED_TRACE(change);
        stand.SetPosition({});
        zone.node().SetLocalPosition({});
        zone.size = kOne;
        zone.center = {};
        sphere.radius = kRadius;
        Launch(there, {});
        engine.Step();
        heard.events.clear();
        make();
        engine.Step();
        EXPECT_EQ(heard.events, expected);
    }
}

// The farthest points of each shape from its centre are the ones that a quick test on distance could wrongly pass over.
TEST(Shape, SphereGrazingTheFarthestPointStillTouchesAndIsMetOnItsWay) {
    const Quat turned = Quat::Euler(30, 45, 60);
    const Vec3 corner = turned * Vec3{0.5f, 1, 1.5f};
    const struct {
        const char* name;
        Shape shape;
        Vec3 farthest;
    } cases[] = {
        {"box corner", Shape::Box({3, 2, 1}, turned, {1, 2, 3}), Vec3{3, 2, 1} + corner},
        {"capsule cap", Shape::Capsule({-4, 1, 2}, turned, 0.3f, 2), Vec3{-4, 1, 2} + turned * Vec3{0, 1, 0}},
        {"sphere", Shape::Sphere({0, 5, -7}, 0.25f), Vec3{0, 5, -7} + Vec3{0.6f, 0, 0.8f} * 0.25f},
    };
    for (const auto& [name, shape, farthest] : cases) {
        SCOPED_TRACE(name);
        const Vec3 outward = (farthest - shape.centre).Normalized();
        const Vec3 across = Cross(outward, kUp).Normalized();
        const auto at = [&, edge = farthest](float gap) { return edge + outward * (kRadius + gap); };

        EXPECT_TRUE(shape.Touches(at(kSkin * 0.5f), kRadius));
        EXPECT_FALSE(shape.Touches(at(kSkin * 2), kRadius));
        EXPECT_TRUE(shape.Sweep(at(kSkin * 0.25f) - across * 10, across * 20, kRadius));
        EXPECT_FALSE(shape.Sweep(at(kSkin * 4) - across * 10, across * 20, kRadius));
    }
}

// Touches works out the distance by itself, and must agree with the separation at points inside, on and outside each
// kind of shape, whichever face is nearest.
TEST(Shape, TouchesAgreesWithTheSeparationInsideAndOutside) {
    const Shape shapes[] = {Shape::Box({3, 2, 1}, Quat::Euler(30, 45, 60), {1, 2, 3}), Shape::Box({}, {}, {4, 0.2f, 1}),
                            Shape::Capsule({-4, 1, 2}, Quat::Euler(0, 70, 0), 0.3f, 2),
                            Shape::Sphere({0, 5, -7}, 0.25f), Shape::Ring({2, 0, 3}, 5)};
    for (const Shape& shape : shapes) {
        for (float x = -4; x <= 4; x += 0.37f) {
            for (float y = -4; y <= 4; y += 0.41f) {
                for (const float z : {-2.0f, -0.1f, 0.0f, 0.3f, 1.7f}) {
                    const Vec3 point = shape.centre + Vec3{x, y, z};
                    SCOPED_TRACE(testing::Message() << point.x << ", " << point.y << ", " << point.z);
                    EXPECT_EQ(shape.Touches(point, kRadius), shape.SeparationFrom(point).distance <= kRadius + kSkin);
                }
            }
        }
    }
}

// A ring is passed over by a quick test on distance from its axis too, which must leave a sphere that grazes it from
// inside to the exact test, however wide the ring.
TEST(Shape, SphereGrazingARingFromInsideStillTouchesIt) {
    const Vec3 centre{2, 0, 3};
    const Vec3 outward = Vec3{0.6f, 0, 0.8f};
    for (const float radius : {1.0f, 70.0f, 500.0f}) {
        SCOPED_TRACE(radius);
        const Shape ring = Shape::Ring(centre, radius);
        const auto at = [&](float gap) { return centre + outward * (radius - kRadius - gap) + Vec3{0, 40, 0}; };
        EXPECT_TRUE(ring.Touches(at(kSkin * 0.5f), kRadius));
        EXPECT_FALSE(ring.Touches(at(kSkin * 2), kRadius));
        EXPECT_FALSE(ring.Touches(centre, kRadius));
    }
}

}  // namespace
}  // namespace wick::physics
