#pragma once

#include <string_view>

namespace wick::game {

// The device's graphics class, chosen once at start-up.
class QualityLevel {
public:
    // "PP" is post-processing. Unscoped, because callers compare levels as numbers.
    enum EQuality { ELowLOD, EMedLOD_NoPP, ELowLOD_LowPP, EMedLOD_LowPP, EHighLOD_LowPP, EHighLOD_HighPP };

    static int m_iQualityLevel();
    static int m_iShaderLODLevel();

    static void Initialize();
    static int GetQualityLevel(std::string_view lowerCaseGpuName);
};

}  // namespace wick::game
