#pragma once

#include <array>

#include "engine/scene/component.h"
#include "presentation/camera_data.h"

namespace wick::game {

// Holds the numbers of the main camera's views.
class CameraPlacementController : public Component {
public:
    static Ref<CameraPlacementController> Instance();

    // Once the ball is far enough out, draws the boundary camera that is to take it.
    void ActivateCamera();

    CamSo DataFile;
    bool ActivateNewCamSystem = false;
    bool ThrownByBowler = false;
    std::array<int, 3> camToChooseFrom{};
    int CamToChoose = 0;
};

}  // namespace wick::game
