#pragma once

namespace wick::game {

// Switches between the native screen size and the reduced size at which the high quality levels draw the match.
class ResolutionManager {
public:
    struct Sizes {
        int HighResolutionWidth = 0;
        int HighResolutionHeight = 0;
        int LowResolutionWidth = 0;
        int lowResolutionHeight = 0;
        float xScaleFactor = 0.7f;
        float yScaleFactor = 0.7f;
        bool bInit = false;  // the native size has been recorded
    };

    static const Sizes& Current();

    static void Init();
    // A factor must lie strictly between 0 and 1. This form ignores the quality level.
    static void Init(float xScale, float yScale);
    static void SetScaleFactor(float xScale, float yScale);
    static void SetLowResolution();
    static void SetHighResolution();
};

}  // namespace wick::game
