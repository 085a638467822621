#pragma once

#include <array>
#include <vector>

#include "core/game_enums.h"
#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace wick::render {
class Camera;
}

// Small camera behaviours that the match scene does not use at present. Speeds are in metres a second.
namespace wick::game {

// A fixed place that the main camera can be put in before the ball is bowled.
class CameraHandler : public Component {
public:
    void UpdateCam();

    float FieldOfView = 60;
};

// Switches its node's camera off once the node's clip has ended.
class CameraturnOff : public Component {
private:
    void OnUpdate() override;
};

// An aim point that leaves the bowler for the pitch each time it is enabled.
class CameraTrasitionFromBowlerToPitch : public Component {
public:
    void ResetForBowler(Node& Parent);

    Ref<Node> pitchCenter;
    float Speed = 1;

private:
    void OnEnable() override;
    Routine Approach();
};

struct PosForBowler {
    Ref<Node> StartingPos;
    Ref<Node> EndPos;
    float SpeedOfCamMov = 1;
    float Fov = 60;
};

// Tracks in behind the bowler.
class MoveCamForBowler : public Component {
public:
    static Ref<MoveCamForBowler> Instance();

    void SetCamForBowler();
    void FollowBowler();

    std::array<PosForBowler, 2> Bowler;  // for pace, and for spin
    Ref<render::Camera> MainCam;

private:
    const PosForBowler& Track() const { return Bowler[BowlerType == eBowlingStyle::SPIN ? 1 : 0]; }

    eBowlingStyle BowlerType = eBowlingStyle::FAST;
};

// Keeps level with its target along the pitch.
class MoveWithBowler : public Component {
public:
    static Ref<MoveWithBowler> Instance();

    Ref<Node> Target;

private:
    void OnUpdate() override;
};

// A pivot that swings a camera round the ground during the ground view, and then slows to a stop.
class StadiumCam : public Component {
public:
    Ref<Node> CamMov;
    Ref<Node> Target;
    float SpeedOfRot = 0;  // degrees a second
    float SpeedOfMov = 0;

private:
    void OnUpdate() override;

    bool once = false;
    bool StopRotation = false;
};

// For whoever places the boundary cameras: shows what one of them would see.
class ClickingCamPos : public Component {
public:
    struct CamConfigs {
        Ref<Node> CamPos;
        Vec3 Offset;  // of the aim, from Target
        float FOV = 60;
    };

    void Preview(std::size_t Cam_B_Pos);

    std::vector<CamConfigs> Cam;
    Ref<Node> Target;
    Ref<render::Camera> MainCam;
};

}  // namespace wick::game
